#include "ui/shell/about_dlg.h"

#include "platform/cp932.h"
#include "platform/version.h"
#include "ui/framework/qt_text.h"
#include "ui/resources/shell_pictures.h"

#include <QLabel>

namespace {

constexpr DlgItem kAboutItems[] = {
    {CAboutDlg::IDC_ICON, Kind::Custom, "", 11, 11, 21, 20},
    {CAboutDlg::IDC_NAME_VERSION, Kind::Static, "ファイル名　＋　バージョン", 44, 12, 320, 10},
    {CAboutDlg::IDC_COPYRIGHT, Kind::Static, "著作権", 44, 28, 320, 10},
    {10101, Kind::Static, "∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽",
     11, 52, 357, 10},
    {10102, Kind::Static, "券売機（ＫＸ）の設定データを作成・編集し、", 24, 72, 330, 10},
    {10103, Kind::Static, "設定ファイルへの保存と読込、券売機への送信と券売機からの受信を行います。", 24, 88, 340, 10},
    {10104, Kind::Static, "対応機種：ＫＸ－Ｐ、ＫＸ－Ｑ、ＫＸ－Ｒ、コンバータ", 24, 112, 330, 10},
    {10105, Kind::Static, "券面の文字数：全メニュー合計３万文字まで", 24, 128, 330, 10},
    {10106, Kind::Static, "∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽∽",
     11, 152, 357, 10},
    {IDOK, Kind::PushButton, "OK", 322, 290, 50, 16, style::Default},
};

constexpr DlgTemplate kAbout{.number = 100,
                             .caption = "バージョン情報",
                             .cx = 379,
                             .cy = 315,
                             .font = "ＭＳ Ｐゴシック",
                             .pointSize = 9,
                             .items = kAboutItems};

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CDialogBase(kAbout, parent) {}

QWidget* CAboutDlg::CreateControl(const DlgItem& item, QWidget* parent) {
    // Only the icon item is replaced; every other item is built by the base class.
    if (item.id != IDC_ICON) return CDialogBase::CreateControl(item, parent);
    auto* icon = new QLabel(parent);
    // The icon is drawn as a 32 by 32 pixmap, whatever sizes the icon holds.
    icon->setPixmap(ApplicationIcon().pixmap(32, 32));
    return icon;
}

bool CAboutDlg::OnInitDialog() {
    CDialogBase::OnInitDialog();
    const std::string description = GetFileDescription();
    // The title joins the description and "バージョン情報" as CP932 text, then converts the whole with
    // FromSj because the window title takes a Qt string; the item texts below are passed as CP932
    // unchanged.
    static const std::string versionTitle = "バージョン情報"_sj;
    setWindowTitle(FromSj(description + versionTitle));
    // A description "X" with version text "1.2" gives "X ver 1.2".
    SetDlgItemText(IDC_NAME_VERSION, description + " ver " + GetFileVersionText());
    SetDlgItemText(IDC_COPYRIGHT, GetLegalCopyright());
    return true;
}
