/*
 * Collects which lists to print and the account list's day class, action and sales time choices,
 * then drives building and printing. OnPrint asks for a printer and sets the scale from its
 * resolution. It builds one header shared by both lists, prints the menu list in portrait and,
 * only if that printed, the account list in landscape on the same device context. The layout
 * helpers turn 1/300-inch units into device pixels for every title, text and line.
 */
#include "ui/shell/print.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "platform/message_box.h"
#include "ui/framework/print_dc.h"
#include "ui/framework/print_prompt.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/user_messages.h"
#include "ui/shell/print_text.h"
#include "ui/shell/quillant_app.h"

#include <QComboBox>

using print_text::ZeroPadded;

namespace {

using P = CPrint;

constexpr DlgItem kItems[] = {
    {P::IDC_MENU_LIST, Kind::CheckBoxCtrl, "メニュー登録一覧", 20, 12, 110, 12},
    {P::IDC_ACCOUNT_LIST, Kind::CheckBoxCtrl, "口座登録一覧", 20, 30, 110, 12},
    {P::IDC_DETAIL_GROUP, Kind::GroupBox, "【口座登録一覧　詳細設定】", 10, 50, 180, 80},
    {P::IDC_DAY_CLASS_LABEL, Kind::Static, "曜日区分　　：", 20, 68, 62, 10},
    {P::IDC_DAY_CLASS, Kind::ComboBoxCtrl, "", 86, 66, 90, 80},
    {P::IDC_ACTION_LABEL, Kind::Static, "アクション　：", 20, 88, 62, 10},
    {P::IDC_ACTION, Kind::ComboBoxCtrl, "", 86, 86, 90, 80},
    {P::IDC_TIME_LABEL, Kind::Static, "販売時間　　：", 20, 108, 62, 10},
    {P::IDC_TIME, Kind::ComboBoxCtrl, "", 86, 106, 90, 80},
    {P::IDC_PRINT, Kind::ButtonCtrl, "印刷", 40, 140, 56, 18},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 104, 140, 56, 18},
};

constexpr DlgTemplate kTemplate{.number = 234, .caption = "印刷", .cx = 200, .cy = 165, .items = kItems};

// At 600 dots per inch a length of 150 units becomes 150 * 600 / 300 = 300 pixels.
constexpr int kUnitsPerInch = 300;

void FillCombo(QComboBox* combo, const std::vector<std::string>& texts) {
    // Clearing first keeps a second InitControls from appending the entries again.
    combo->clear();
    for (const std::string& text : texts) combo->addItem(FromSj(text));
}

} // namespace

CPrint::CPrint(QWidget* parent) : CDialogBase(kTemplate, parent), m_pApp(AfxGetApp()) {
    // The range routes both check boxes, 10501 and 10502, to OnCheckReport with the clicked id.
    MapCommandRange(IDC_MENU_LIST, IDC_ACCOUNT_LIST, &CPrint::OnCheckReport);
    MapCommand(IDC_PRINT, &CPrint::OnPrint);
    MapCommand(IDC_BACK, &CPrint::OnBack);
}

bool CPrint::OnInitDialog() {
    InitControls();
    return true;
}

void CPrint::InitControls() {
    m_pApp = AfxGetApp();
    m_menuList = 1;
    m_accountList = 1;
    // "全て" sits at index 0, so combo index k is the k-th day class, action or sales time, the
    // numbering BuildAccountSheet expects.
    std::vector<std::string> dayClasses{"全て"_sj};
    if (m_pApp)
        for (const auto& item : m_pApp->m_lists.DivisionItems) dayClasses.push_back(item.text);
    FillCombo(Ctrl<QComboBox>(IDC_DAY_CLASS), dayClasses);
    FillCombo(Ctrl<QComboBox>(IDC_ACTION),
              {"全て"_sj, "標準"_sj, "アクション１"_sj, "アクション２"_sj, "アクション３"_sj});
    FillCombo(Ctrl<QComboBox>(IDC_TIME), {"全て"_sj, "終日"_sj, "販売時間１"_sj, "販売時間２"_sj, "販売時間３"_sj});
    // Index 1 preselects the first day class, 標準 and 終日 rather than 全て.
    m_dayClassSel = 1;
    m_actionSel = 1;
    m_timeSel = 1;
    UpdateData(false);
}

void CPrint::DoDataExchange(CDataExchange& dx) {
    dx.Check(IDC_MENU_LIST, m_menuList);
    dx.Check(IDC_ACCOUNT_LIST, m_accountList);
    dx.CBIndex(IDC_DAY_CLASS, m_dayClassSel);
    dx.CBIndex(IDC_ACTION, m_actionSel);
    dx.CBIndex(IDC_TIME, m_timeSel);
}

void CPrint::OnCheckReport(int id) {
    UpdateData(true);
    // Only the account list box toggles the detail controls; a click on the menu list box just
    // reads the values.
    if (id != IDC_ACCOUNT_LIST) return;
    const bool on = m_accountList != 0;
    for (int control : {IDC_DETAIL_GROUP, IDC_DAY_CLASS_LABEL, IDC_ACTION_LABEL, IDC_TIME_LABEL, IDC_DAY_CLASS,
                        IDC_ACTION, IDC_TIME})
        GetDlgItem(control)->setEnabled(on);
}

void CPrint::OnBack() { EndDialog(0); }

void CPrint::OnPrint() {
    UpdateData(true);
    // With neither list ticked, a message is shown and the dialog stays open.
    if (m_menuList == 0 && m_accountList == 0) {
        static const std::string text = "帳票が選択されていません。"_sj;
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
        return;
    }
    std::unique_ptr<IPrintDC> dc = GetPrintPrompt()->ChoosePrinter();
    // Without a device context nothing is printed and the dialog stays open.
    if (!dc) return;

    // The resolution must be set before the headers, sheets and pages are drawn, since every
    // ScaleX and ScaleY call uses it.
    SetResolution(dc->GetDeviceCaps(LOGPIXELSX), dc->GetDeviceCaps(LOGPIXELSY));
    const PrintHeader header = BuildHeader();
    int result = 0;
    if (m_menuList != 0) {
        // The orientation is set on the device context before each list, both lists using the same
        // context.
        SetOrientation(*dc, DMORIENT_PORTRAIT);
        std::vector<MenuSheetItem> items;
        BuildMenuSheet(items);
        result = PrintMenuList(*dc, header, items);
    }
    // A failed menu list (-1) skips the account list.
    if (result == 0 && m_accountList != 0) {
        SetOrientation(*dc, DMORIENT_LANDSCAPE);
        std::vector<AccountSheetPage> pages;
        BuildAccountSheet(pages, m_dayClassSel, m_actionSel, m_timeSel);
        result = PrintAccountList(*dc, header, pages);
    }
    // The device context is released before any message box is shown.
    dc.reset();
    if (result != 0) {
        // The printer refused the document: say so and let the user choose again.
        static const std::string text = "印刷を開始できませんでした。プリンタを確認してください。"_sj;
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
        return;
    }
    EndDialog(0);
}

// ---------------------------------------------------------------- units

void CPrint::SetResolution(int dpiX, int dpiY) {
    m_dpiX = dpiX;
    m_dpiY = dpiY;
}

// Integer division truncates: 33 units at 200 dots per inch give 6600 / 300 = 22 pixels.
int CPrint::ScaleX(int units) const { return units * m_dpiX / kUnitsPerInch; }

int CPrint::ScaleY(int units) const { return units * m_dpiY / kUnitsPerInch; }

int CPrint::SetOrientation(IPrintDC& dc, int orientation) {
    // Any other orientation value leaves the device context untouched and returns -1.
    if (orientation != DMORIENT_PORTRAIT && orientation != DMORIENT_LANDSCAPE) return -1;
    dc.ResetOrientation(orientation);
    return 0;
}

void CPrint::Text(IPrintDC& dc, int x, int y, const std::string& text) const {
    // Empty texts are skipped, so blank fields send nothing to the printer.
    if (!text.empty()) dc.TextOut(ScaleX(x), ScaleY(y), text);
}

void CPrint::Line(IPrintDC& dc, int x1, int y1, int x2, int y2) const {
    dc.MoveTo(ScaleX(x1), ScaleY(y1));
    dc.LineTo(ScaleX(x2), ScaleY(y2));
}

void CPrint::PrintTitle(IPrintDC& dc, const std::string& title, int x, int y, int lineX1, int lineX2,
                        int lineY) const {
    // Font heights go through ScaleY: the title is 72 units (0.24 inch) bold, and the body font
    // left selected at the end is 33 units.
    dc.SelectFont({ScaleY(72), FW_BOLD});
    Text(dc, x, y, title);
    // The underline pen is 6 units wide, and the previous pen is put back right after the line.
    const int previous = dc.SelectPen(ScaleX(6));
    Line(dc, lineX1, lineY, lineX2, lineY);
    dc.SelectPen(previous);
    dc.SelectFont({ScaleY(33), FW_NORMAL});
}

// ---------------------------------------------------------------- header

PrintHeader CPrint::BuildHeader() const {
    PrintHeader header;
    // Without an application object every header field stays empty.
    if (!m_pApp) return header;
    const CDataConfig& data = m_pApp->m_data;
    std::vector<TYPE_MENU_CHAR> cells;
    data.GetCharRecord(key::ShopName, cells);
    header.shopName = CDataConfig::CharArrayToText(cells);
    // Machine number 7 becomes "007", then full-width "００７", followed by 号機.
    header.machineNo = CCommon::MapString(ZeroPadded(data.GetInt(key::TermNo), 3), LCMAP_FULLWIDTH) + "号機"_sj;
    header.fileName = m_pApp->m_fileIO.GetFileName();
    const LocalTime now = GetClock().Now();
    // The year is padded to four digits and every other field to two, giving the yyyy/mm/dd and
    // hh:mm:ss forms.
    header.date = ZeroPadded(now.year, 4) + "/" + ZeroPadded(now.month, 2) + "/" + ZeroPadded(now.day, 2);
    header.time = ZeroPadded(now.hour, 2) + ":" + ZeroPadded(now.minute, 2) + ":" + ZeroPadded(now.second, 2);
    return header;
}
