/*
 * Reads an account settings CSV file into the shared data for one day class. The combo lists the
 * division items and copies its index into m_data.m_dayClass on every change. ファイルを選択 (IDOK) goes
 * through OnOK to OnRead. OnRead asks for a *_S2*.csv file, reads it whole, parses it with the
 * account count the model accepts and stores it under the selected class. A failed read or parse
 * shows a message and leaves the dialog open; success shows a message and closes with IDOK.
 */
#include "ui/dialogs/csv_s2_read.h"

#include "files/account_csv.h"
#include "model/common.h"
#include "model/data_config.h"
#include "model/list_item_config.h"
#include "platform/cp932.h"
#include "platform/file_prompt.h"
#include "platform/message_box.h"
#include "platform/whole_file.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/user_messages.h"

#include <QComboBox>

namespace {

using S = CCsvS2Read;

constexpr DlgItem kItems[] = {
    {-1, Kind::Static, "読込み対象の曜日区分", 7, 7, 119, 11},
    {-1, Kind::Static, "曜日区分：", 7, 24, 31, 11},
    {S::IDC_DAY_CLASS, Kind::ComboBox, "", 43, 24, 77, 53},
    {IDOK, Kind::PushButton, "ファイルを選択", 63, 76, 54, 20, style::Default},
    {IDCANCEL, Kind::PushButton, "戻る", 123, 75, 57, 21},
};
constexpr DlgTemplate kTemplate{.number = 241,
                                .caption = "口座設定ファイル読込み",
                                .cx = 187,
                                .cy = 103,
                                .font = "ＭＳ Ｐゴシック",
                                .pointSize = 9,
                                .items = kItems};

} // namespace

CCsvS2Read::CCsvS2Read(CDataConfig& data, const CListItemConfig& lists, int model,
                       QWidget* parent)
    : CDialogBase(kTemplate, parent), m_data(data), m_lists(lists), m_model(model) {
    MapNotify(CBN_SELCHANGE, IDC_DAY_CLASS, &CCsvS2Read::OnDayClassChanged);
}

bool CCsvS2Read::OnInitDialog() {
    CDialogBase::OnInitDialog();
    auto* combo = Ctrl<QComboBox>(IDC_DAY_CLASS);
    combo->clear();
    for (const auto& item : m_lists.DivisionItems) combo->addItem(FromSj(item.text));
    // The day class starts at 0, matching the first combo entry that is selected next.
    m_data.m_dayClass = 0;
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    return true;
}

void CCsvS2Read::OnDayClassChanged() {
    m_data.m_dayClass = Ctrl<QComboBox>(IDC_DAY_CLASS)->currentIndex();
}

void CCsvS2Read::OnOK() { OnRead(); }

void CCsvS2Read::OnRead() {
    static const std::string filter = "ＣＳＶファイル(*.csv)|*_S2*.csv||"_sj;
    std::string path;
    // Cancelling the file prompt returns without any message.
    if (!GetFilePrompt()->OpenFile(filter, "", "", path)) return;

    std::string bytes;
    if (ReadWholeFile(path, bytes) != 0) {
        static const std::string failed = "ファイル読込処理に失敗しました。"_sj;
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, failed);
        return;
    }
    CAccountCsv csv;
    std::string error;
    // The parser's own error text is shown as it is.
    if (csv.Parse(bytes, CAccountCsv::AcceptedCount(m_model), error) != 0) {
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, error);
        return;
    }
    // A day class outside the list (none selected) stores nothing.
    const int dayClass = Ctrl<QComboBox>(IDC_DAY_CLASS)->currentIndex() + 1;
    // Index 3 gives class 4, the highest one stored; entries after the fourth store nothing. The
    // account count of the model limits how many accounts are stored.
    if (dayClass >= 1 && dayClass <= 4) csv.Store(m_data, dayClass, m_lists.GetAccountCount(m_model));

    static const std::string done = "口座登録ファイル読込が正常終了しました。"_sj;
    CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, done);
    EndDialog(IDOK);
}
