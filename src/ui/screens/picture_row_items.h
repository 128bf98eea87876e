#pragma once
// The template rows of one picture row of the receipt and coupon-ticket base
// pages: "印字n　　：" picture combo "［縦位置" edit hint "］" "[横位置" edit
// hint "］". The two pages number the controls of a row differently.
#include "ui/framework/dialog_template.h"

#include <array>
#include <cstddef>

struct PictureRowIds {
    int label, combo;
    int verticalLabel, vertical, verticalHint, verticalClose;
    int horizontalLabel, horizontal, horizontalHint, horizontalClose;
};

inline constexpr std::size_t kPictureRowItems = 10;

// Statics first, then the combo and the two edits in tab order.
constexpr std::array<DlgItem, kPictureRowItems> PictureRowItems(const PictureRowIds& ids, int y,
                                                                const char* label) {
    return {{
        {ids.label, Kind::Static, label, 16, y + 2, 48, 10},
        {ids.verticalLabel, Kind::Static, "［縦位置", 136, y + 2, 36, 10},
        {ids.verticalHint, Kind::Static, "mm（0～200）", 202, y + 2, 56, 10},
        {ids.verticalClose, Kind::Static, "］", 258, y + 2, 10, 10},
        {ids.horizontalLabel, Kind::Static, "[横位置", 276, y + 2, 36, 10},
        {ids.horizontalHint, Kind::Static, "mm（0～54）", 342, y + 2, 52, 10},
        {ids.horizontalClose, Kind::Static, "］", 394, y + 2, 10, 10},
        {ids.combo, Kind::ComboBoxCtrl, "", 66, y, 62, 80},
        {ids.vertical, Kind::EditNumeric, "", 172, y, 28, 13, style::Right | style::Number},
        {ids.horizontal, Kind::EditNumeric, "", 312, y, 28, 13, style::Right | style::Number},
    }};
}

// The rows of a page: its own rows followed by its two picture rows.
template <std::size_t N>
constexpr std::array<DlgItem, N + 2 * kPictureRowItems>
WithPictureRows(const std::array<DlgItem, N>& head,
                const std::array<DlgItem, kPictureRowItems>& row1,
                const std::array<DlgItem, kPictureRowItems>& row2) {
    std::array<DlgItem, N + 2 * kPictureRowItems> items{};
    std::size_t n = 0;
    for (const DlgItem& item : head)
        items[n++] = item;
    for (const DlgItem& item : row1)
        items[n++] = item;
    for (const DlgItem& item : row2)
        items[n++] = item;
    return items;
}
