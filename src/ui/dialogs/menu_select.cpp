/*
 * Builds the 300 lines of the menu picker for the shared number picker. Each line is the menu
 * number in three digits, a full-width gap, then the menu's name text from the store. For example,
 * menu 7 gives "007", the gap, then its name. Without an application the name is empty, so line i
 * still stands for menu i + 1.
 */
#include "ui/dialogs/menu_select.h"

#include "platform/cp932.h"
#include "ui/shell/quillant_app.h"

#include <cstdio>

namespace {

constexpr DlgItem kItems[] = {
    {10101, Kind::GroupBox, "【メニュー一覧】", 7, 7, 241, 325},
    {CMenuSelect::IDC_LIST, Kind::ListBoxCtrl, "", 15, 23, 225, 299, style::MultiSel},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 130, 342, 56, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 192, 342, 56, 16},
};
constexpr DlgTemplate kTemplate{.number = 227,
                                .caption = "メニュー選択",
                                .cx = 255,
                                .cy = 367,
                                .font = "ＭＳ Ｐゴシック",
                                .pointSize = 9,
                                .items = kItems};

} // namespace

CMenuSelect::CMenuSelect(std::vector<int>& selection, QWidget* parent)
    : CNumberSelect(kTemplate, selection, parent) {}

std::vector<std::string> CMenuSelect::Lines() {
    static const std::string gap = "　　"_sj;
    const CQuillantApp* app = AfxGetApp();
    std::vector<std::string> lines;
    for (int menu = 1; menu <= kMenus; ++menu) {
        char number[8];
        std::snprintf(number, sizeof number, "%03d", menu);
        const std::string name = app ? app->m_data.GetMenuNameText(menu) : std::string();
        lines.push_back(number + gap + name);
    }
    return lines;
}
