/*
 * Generates the 48-box template at compile time: each box is a number label with a check box
 * beside it. Each page labels its boxes with option numbers and names. Boxes past option 128 are
 * hidden and options 51 to 128 are shown empty and disabled. On page 0, the options the terminal
 * type lacks are also disabled.
 */
#include "ui/screens/option_detail.h"

#include "model/common.h"
#include "model/list_item_config.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "ui/shell/quillant_app.h"

#include <array>
#include <cstdio>
#include <span>

namespace {

// Options each machine model does not have (model 1 ＫＸ－Ｐ, 2 ＫＸ－Ｑ, 3 ＫＸ－Ｒ);
// they all lie on the first page.
constexpr int kMissingOnP[] = {37, 39};
// Option numbers are 1-based and are disabled as box n - 1 of page 0; every listed number is 48 or
// less.
constexpr int kMissingOnQ[] = {9, 13, 15, 19, 20, 22, 25, 28, 29, 30, 37, 38, 39};
constexpr int kMissingOnR[] = {9,  10, 11, 13, 15, 16, 19, 20, 22, 25,
                               26, 27, 28, 29, 30, 33, 34, 37, 38, 39};

// Any other model gives an empty span, so nothing is disabled.
std::span<const int> MissingOptions(int model) {
    switch (model) {
    case 1: return kMissingOnP;
    case 2: return kMissingOnQ;
    case 3: return kMissingOnR;
    default: return {};
    }
}

// Two columns of 24: a number label and its box.
constexpr int kRows = 24;
constexpr int kTop = 8;
constexpr int kPitch = 12;
constexpr int kColumnX[] = {10, 204};
constexpr int kLabelWidth = 34;
constexpr int kBoxWidth = 152;

// Items come in pairs, label then box. For i = 30, the column is 30 / 24 = 1 (x 204) and the row
// is 6 (y 8 + 72 = 80). The label gets id 10131 at y 81, and the box gets id 10531 at x 238.
constexpr auto kItems = [] {
    std::array<DlgItem, 2 * COptionDetail::kBoxes> items{};
    for (int i = 0; i < COptionDetail::kBoxes; ++i) {
        const int x = kColumnX[i / kRows];
        const int y = kTop + (i % kRows) * kPitch;
        items[static_cast<std::size_t>(2 * i)] = {COptionDetail::kFirstLabelId + i, Kind::Static, "",
                                                  x, y + 1, kLabelWidth, 10};
        items[static_cast<std::size_t>(2 * i + 1)] = {COptionDetail::kFirstBoxId + i, Kind::CheckBoxCtrl,
                                                      "", x + kLabelWidth, y, kBoxWidth, 11};
    }
    return items;
}();

constexpr DlgTemplate kTemplate{.number = 220, .caption = "", .cx = 400, .cy = 305, .items = kItems};

} // namespace

COptionDetail::COptionDetail(int pageIndex)
    : CDialogBase(kTemplate), m_pageIndex(pageIndex >= 0 && pageIndex <= 2 ? pageIndex : 0) {}

bool COptionDetail::OnInitDialog() {
    CDialogBase::OnInitDialog();
    const CQuillantApp* app = AfxGetApp();
    for (int i = 0; i < kBoxes; ++i) {
        const int n = OptionOf(i);
        QWidget* label = GetDlgItem(kFirstLabelId + i);
        QWidget* box = GetDlgItem(kFirstBoxId + i);
        // On page 2, box 32 would be option 48 * 2 + 33 = 129, so boxes 32 to 47 are hidden.
        if (n > kOptions) {
            label->hide();
            box->hide();
            continue;
        }
        // The number in full-width digits, padded with half-width blanks to 6 bytes.
        const std::string digits = CCommon::MapNumber(n, LCMAP_FULLWIDTH);
        char text[32];
        // %-6s pads by bytes. Option 7 is one full-width digit (2 bytes) plus four blanks; option
        // 128 fills all 6 bytes.
        std::snprintf(text, sizeof text, "%-6s", digits.c_str());
        SetDlgItemText(kFirstLabelId + i, std::string(text) + "："_sj);
        if (n <= kNamedOptions) {
            // Catalogue entry n - 1 holds option n; without an app, the box text is empty.
            const std::string name =
                app ? app->m_lists.m_optionCatalogue[static_cast<std::size_t>(n - 1)].name : std::string();
            SetDlgItemText(kFirstBoxId + i, name);
        } else {
            SetDlgItemText(kFirstBoxId + i, {});
            box->setEnabled(false);
        }
    }
    // Only page 0 needs this, since every missing option is 39 or less.
    if (m_pageIndex == 0 && app) {
        for (int n : MissingOptions(app->m_ini.m_termType))
            GetDlgItem(kFirstBoxId + n - 1)->setEnabled(false);
    }
    return true;
}
