/*
 * Builds the change-reserve screen: two CReserveSetting pages on the tab control, plus the radio
 * pair that picks the applied reserve. The constructor creates the pages and adds them as tabs,
 * then registers the radio and every count row of both pages as fields. LoadSettings lets the base
 * class fill all fields, then has each page recompute its amounts.
 */
#include "ui/screens/c14_change_reserve.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "ui/screens/reserve_setting.h"

namespace {

constexpr DlgItem kItems[] = {
    {-1, Kind::Static, "適用準備金　：", 12, 14, 58, 10},
    {10401, Kind::RadioCtrl, "準備金設定１", 75, 12, 70, 12, style::Group},
    {10402, Kind::RadioCtrl, "準備金設定２", 150, 12, 70, 12},
    {IDC_TAB, Kind::TabCtrl, "", 7, 32, 232, 214},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 129, 254, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 189, 254, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 138, .caption = "つり銭準備金", .cx = 246, .cy = 278, .items = kItems};

} // namespace

C14_ChangeReserve::C14_ChangeReserve(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    // Page number p goes to slot p-1, so m_pages[0] holds page 1 and m_pages[1] holds page 2.
    for (int p = 1; p <= kPages; ++p) m_pages[static_cast<std::size_t>(p - 1)] = new CReserveSetting(p, this);
    AddPage("　準備金設定１　", *m_pages[0]);
    AddPage(" 　準備金設定２　 ", *m_pages[1]);

    AddField({10401, FieldKind::Radio, key::ChangeSelect}); // 準備金設定１ / ２
    // Both pages, in row order; a row the model lacks keeps its stored count.
    for (CReserveSetting* page : m_pages)
        for (int r = 1; r <= CReserveSetting::kRows; ++r)
            AddField(*page, {CReserveSetting::CountId(r), FieldKind::Numeric, CReserveSetting::RowKey(r),
                             {.index = page->GetPageNumber()}});
}

CReserveSetting* C14_ChangeReserve::GetPage(int pageNumber) const {
    // Any number outside 1..kPages, such as 0 or 3, yields nullptr rather than an out-of-range
    // slot.
    return pageNumber >= 1 && pageNumber <= kPages ? m_pages[static_cast<std::size_t>(pageNumber - 1)] : nullptr;
}

void C14_ChangeReserve::LoadSettings() {
    CSettingScreen::LoadSettings();
    // This runs after the base load, so the amounts are computed from the counts just loaded
    // rather than from the previous ones.
    for (CReserveSetting* page : m_pages) page->UpdateAmounts();
}
