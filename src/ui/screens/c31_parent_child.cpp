/*
 * Parent-child screen: seven child boxes generated by CPeerScreen, arranged at compile time in two
 * columns, with the register and back buttons added after them. Each child's connection, address
 * and port fields are added from the peer ids. CheckOwnRules applies the peer-address rule after
 * the fields' own checks.
 */
#include "ui/screens/c31_parent_child.h"

#include "model/keys.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kChildren = C31_Parent_Child::kChildren;
constexpr const char* kGroups[kChildren] = {"【子機１】", "【子機２】", "【子機３】", "【子機４】",
                                            "【子機５】", "【子機６】", "【子機７】"};
constexpr int kBoxWidth = CPeerScreen::kBoxWidth, kBoxHeight = CPeerScreen::kBoxHeight;
// The two extra slots hold the register and back buttons, which MakeItems appends after the seven
// boxes.
constexpr std::size_t kItemCount = kChildren * CPeerScreen::kBoxRows + 2;

// Children 1-4 in the left column, 5-7 in the right; register and back
// below the right column.
constexpr std::array<DlgItem, kItemCount> MakeItems() {
    std::array<DlgItem, kItemCount> items{};
    std::size_t n = 0;
    for (int i = 1; i <= kChildren; ++i) {
        const int x = i <= 4 ? 7 : 7 + kBoxWidth + 8;
        // Child i uses row (i-1)%4. Child 5 is therefore back at the top of the right column, and
        // child 7 is at row 2.
        const int y = 6 + ((i - 1) % 4) * (kBoxHeight + 6);
        for (const DlgItem& item :
             CPeerScreen::ListPeerBox(i, kGroups[i - 1], "親子接続　　　：", x, y))
            items[n++] = item;
    }
    items[n++] = {IDC_REGISTER, Kind::ButtonCtrl, "登録", 283, 268, 50, 16};
    items[n++] = {IDC_BACK, Kind::ButtonCtrl, "戻る", 343, 268, 50, 16};
    return items;
}

constexpr auto kItems = MakeItems();

constexpr DlgTemplate kTemplate{
    .number = 123, .caption = "親子", .cx = 410, .cy = 296, .items = kItems};

constexpr auto kPeers = CPeerScreen::ListPeers<kChildren>();
constexpr int kScreen = 31;

} // namespace

C31_Parent_Child::C31_Parent_Child(QWidget* parent) : CPeerScreen(kTemplate, kScreen, parent) {
    AddPeerFields(kPeers, key::ChildUsed, key::ChildIP, key::ChildPort);
}

// After the port checks of the fields (every child, connected or not).
bool C31_Parent_Child::CheckOwnRules() {
    return CheckPeerAddresses(kPeers);
}
