#include "ui/screens/c31_parent_child.h"

#include "model/keys.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kChildren = C31_Parent_Child::kChildren;
constexpr const char* kGroups[kChildren] = {"【子機１】", "【子機２】", "【子機３】", "【子機４】",
                                            "【子機５】", "【子機６】", "【子機７】"};
constexpr int kRowsPerChild = 8;
constexpr int kBoxWidth = 194, kBoxHeight = 66;

// Children 1-4 in the left column, 5-7 in the right; register and back
// below the right column.
constexpr std::array<DlgItem, kChildren * kRowsPerChild + 2> MakeItems() {
    std::array<DlgItem, kChildren * kRowsPerChild + 2> items{};
    std::size_t n = 0;
    for (int i = 1; i <= kChildren; ++i) {
        const int x = i <= 4 ? 7 : 7 + kBoxWidth + 8;
        const int y = 6 + ((i - 1) % 4) * (kBoxHeight + 6);
        const int label = 10900 + 4 * i;
        items[n++] = {label, Kind::GroupBox, kGroups[i - 1], x, y, kBoxWidth, kBoxHeight};
        items[n++] = {label + 1, Kind::Static, "親子接続　　　：", x + 8, y + 16, 66, 10};
        items[n++] = {10401 + 2 * (i - 1), Kind::RadioCtrl, "接続する", x + 78, y + 15, 50, 11,
                      style::Group};
        items[n++] = {10402 + 2 * (i - 1), Kind::RadioCtrl, "接続しない", x + 130, y + 15, 60, 11};
        items[n++] = {label + 2, Kind::Static, "ＩＰアドレス　：", x + 8, y + 32, 66, 10};
        items[n++] = {1008 + i, Kind::AddressCtrl, "", x + 78, y + 30, 100, 13};
        items[n++] = {label + 3, Kind::Static, "ポート番号　　：", x + 8, y + 48, 66, 10};
        items[n++] = {10200 + i, Kind::EditNumeric, "", x + 78, y + 46, 36, 13, style::Right};
    }
    items[n++] = {IDC_REGISTER, Kind::ButtonCtrl, "登録", 283, 268, 50, 16};
    items[n++] = {IDC_BACK, Kind::ButtonCtrl, "戻る", 343, 268, 50, 16};
    return items;
}

constexpr auto kItems = MakeItems();

constexpr DlgTemplate kTemplate{
    .number = 123, .caption = "親子", .cx = 410, .cy = 296, .items = kItems};

constexpr std::array<CPeerScreen::Peer, kChildren> MakePeers() {
    std::array<CPeerScreen::Peer, kChildren> peers{};
    for (int i = 1; i <= kChildren; ++i)
        peers[static_cast<std::size_t>(i - 1)] = {10401 + 2 * (i - 1), 1008 + i, 10200 + i};
    return peers;
}

constexpr auto kPeers = MakePeers();
constexpr int kScreen = 31;

} // namespace

C31_Parent_Child::C31_Parent_Child(QWidget* parent) : CPeerScreen(kTemplate, kScreen, parent) {
    AddPeerFields(kPeers, key::ChildUsed, key::ChildIP, key::ChildPort);
}

// After the port checks of the fields (every child, connected or not).
bool C31_Parent_Child::CheckOwnRules() {
    return CheckPeerAddresses(kPeers);
}
