/*
 * Builds the account list dialog from a static template and fills it from the application object.
 * The combo lists the store's division items, and the list control gets 20 columns and one row per
 * account counted for the INI's terminal type. Changing the combo writes the chosen index to the
 * store's day class, removes all rows and columns and rebuilds everything through ShowAccounts.
 */
#include "ui/controls/account_list.h"

#include "platform/cp932.h"
#include "ui/controls/list_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/shell/quillant_app.h"

#include <QComboBox>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// IDC_LIST is a custom item that CreateControl turns into a CListCtrl; IDOK is the button whose
// command ends the dialog.
constexpr DlgItem kItems[] = {
    {10101, Kind::Static, "曜日区分：", 10, 12, 40, 10},
    {AccountList::IDC_DAY_CLASS, Kind::ComboBox, "", 52, 10, 60, 80},
    {AccountList::IDC_LIST, Kind::Custom, "", 7, 28, 488, 300, style::TabStop},
    {10102, Kind::Static, "【表タイトル文言の説明】", 10, 336, 150, 10},
    {10103, Kind::Static,
     "時1：時間区分１販売時間帯\n時2：時間区分２販売時間帯\n時3：時間区分３販売時間帯", 8, 350,
     86, 44},
    {10104, Kind::Static,
     "終-標：終日－標準\n終-1 ：終日－アクション１\n終-2 ：終日－アクション２\n終-3 ：終日－アクション３",
     96, 350, 90, 44},
    {10105, Kind::Static,
     "時1-標：時間区分１－標準\n時1-1 ：時間区分１－アクション１\n時1-2 ：時間区分１－アクション２\n"
     "時1-3 ：時間区分１－アクション３",
     188, 350, 100, 44},
    {10106, Kind::Static,
     "時2-標：時間区分２－標準\n時2-1 ：時間区分２－アクション１\n時2-2 ：時間区分２－アクション２\n"
     "時2-3 ：時間区分２－アクション３",
     290, 350, 100, 44},
    {10107, Kind::Static,
     "時3-標：時間区分３－標準\n時3-1 ：時間区分３－アクション１\n時3-2 ：時間区分３－アクション２\n"
     "時3-3 ：時間区分３－アクション３",
     392, 350, 100, 44},
    {IDOK, Kind::PushButton, "戻る", 439, 407, 56, 16, style::Default},
};
constexpr DlgTemplate kTemplate{.number = 240,
                                .caption = "口座登録一覧",
                                .cx = 502,
                                .cy = 433,
                                .font = "ＭＳ Ｐゴシック",
                                .pointSize = 9,
                                .items = kItems};

struct Column {
    const char* heading; // UTF-8
    int width;           // pixels
};
// Column c's heading and width go to list column c, which shows text c of each account's row
// texts.
constexpr std::array<Column, AccountList::kColumns> kColumnTable{{
    {"No", 30},     {"時1", 30},    {"時2", 30},    {"時3", 30},    {"終-標", 50},
    {"終-1", 40},   {"終-2", 40},   {"終-3", 40},   {"時1-標", 50}, {"時1-1", 40},
    {"時1-2", 40},  {"時1-3", 40},  {"時2-標", 50}, {"時2-1", 40},  {"時2-2", 40},
    {"時2-3", 40},  {"時3-標", 50}, {"時3-1", 40},  {"時3-2", 40},  {"時3-3", 40},
}};

// The UTF-8 headings are converted with cp932::FromUtf8 on the first call only.
const std::vector<std::string>& ColumnHeadings() {
    static const std::vector<std::string> headings = [] {
        std::vector<std::string> out;
        for (const Column& c : kColumnTable) {
            std::string sj;
            cp932::FromUtf8(c.heading, sj);
            out.push_back(sj);
        }
        return out;
    }();
    return headings;
}

} // namespace

// A change of selection in the day-class combo rebuilds the table; the IDOK command ends the
// dialog with IDOK.
AccountList::AccountList(QWidget* parent) : CDialogBase(kTemplate, parent) {
    MapNotify(CBN_SELCHANGE, IDC_DAY_CLASS, &AccountList::OnSelchangeDayClass);
    MapCommand(IDOK, [this](int) { EndDialog(IDOK); });
}

QWidget* AccountList::CreateControl(const DlgItem& item, QWidget* parent) {
    if (item.id == IDC_LIST) return new CListCtrl(parent);
    return CDialogBase::CreateControl(item, parent);
}

bool AccountList::OnInitDialog() {
    m_app = AfxGetApp();
    // Bind fills m_list and m_dayClassCombo, which ShowAccounts uses straight after.
    Bind(IDC_LIST, m_list);
    Bind(IDC_DAY_CLASS, m_dayClassCombo);
    CDialogBase::OnInitDialog();
    ShowAccounts();
    return true;
}

// Exchanges the combo's selected index with m_dayClass: UpdateData(true) reads it into the member,
// and UpdateData(false) sets it in the combo.
void AccountList::DoDataExchange(CDataExchange& dx) { dx.CBIndex(IDC_DAY_CLASS, m_dayClass); }

void AccountList::ShowAccounts() {
    // Without an application object the combo stays empty, the day class is 0, and no columns or
    // rows are added.
    m_dayClassCombo->clear();
    if (m_app)
        for (const auto& item : m_app->m_lists.DivisionItems)
            m_dayClassCombo->addItem(FromSj(item.text));
    m_dayClass = m_app ? m_app->m_data.m_dayClass : 0;
    m_dayClassCombo->setCurrentIndex(m_dayClass);

    m_list->SetGridLines(true);
    if (!m_app) return;
    std::vector<std::string> row;
    // Row 0 serves as a probe: unless it yields exactly 20 texts, no columns are made and the
    // table stays empty.
    m_app->m_data.GetAccountRowTexts(0, row);
    if (row.size() != kColumns) return;
    const auto& headings = ColumnHeadings();
    for (int c = 0; c < kColumns; ++c)
        m_list->InsertColumn(c, headings[static_cast<std::size_t>(c)],
                             kColumnTable[static_cast<std::size_t>(c)].width);

    // Accounts are numbered from 1 and account n goes to list row n - 1; an account with no texts
    // is skipped.
    const int count = m_app->m_lists.GetAccountCount(m_app->m_ini.m_termType);
    for (int account = 1; account <= count; ++account) {
        m_app->m_data.GetAccountRowTexts(account, row);
        if (row.empty()) continue;
        const int r = m_list->InsertItem(account - 1, row[0]);
        for (std::size_t j = 1; j < row.size(); ++j)
            m_list->SetItemText(r, static_cast<int>(j), row[j]);
    }
    m_list->SelectRow(0);
    // Puts m_dayClass back into the combo's selection through DoDataExchange.
    UpdateData(false);
}

void AccountList::OnSelchangeDayClass() {
    UpdateData(true);
    // -1 means no selection and is not stored.
    if (m_app && m_dayClass >= 0) m_app->m_data.m_dayClass = m_dayClass;
    // Columns are removed as well as rows, because ShowAccounts inserts all 20 columns again.
    m_list->DeleteAllItems();
    while (m_list->GetColumnCount() > 0) m_list->DeleteColumn(0);
    ShowAccounts();
}
