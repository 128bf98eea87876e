/*
 * Supplies the account lines for CNumberSelect, which handles the list and the owner's selection.
 * This class adds only its template and the texts of the lines.
 */
#include "ui/dialogs/account_select.h"

#include "ui/shell/quillant_app.h"

#include <cstdio>

namespace {

constexpr DlgItem kItems[] = {
    {10101, Kind::GroupBox, "【口座一覧】", 7, 7, 241, 325},
    {CAccountSelect::IDC_LIST, Kind::ListBoxCtrl, "", 15, 23, 215, 299, style::MultiSel},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 130, 342, 56, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 192, 342, 56, 16},
};
constexpr DlgTemplate kTemplate{.number = 242,
                                .caption = "口座選択",
                                .cx = 255,
                                .cy = 367,
                                .font = "ＭＳ Ｐゴシック",
                                .pointSize = 9,
                                .items = kItems};

} // namespace

CAccountSelect::CAccountSelect(std::vector<int>& selection, QWidget* parent)
    : CNumberSelect(kTemplate, selection, parent) {}

std::vector<std::string> CAccountSelect::Lines() {
    const CQuillantApp* app = AfxGetApp();
    // Without an application object the count is 0, so the list is empty.
    const int count = app ? app->m_lists.GetAccountCount(app->m_ini.m_termType) : 0;
    std::vector<std::string> lines;
    for (int account = 1; account <= count; ++account) {
        char text[16];
        // Two digits with a leading zero, so account 1 shows as "01" and account 72 as "72". The
        // 16-byte buffer holds any int that is printed.
        std::snprintf(text, sizeof text, "%02d", account);
        lines.push_back(text);
    }
    return lines;
}
