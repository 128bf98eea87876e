#include "ui/screens/c14_change_reserve.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "ui/controls/edit_numeric_ctrl.h"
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
    for (int p = 1; p <= kPages; ++p) m_pages[static_cast<std::size_t>(p - 1)] = new CReserveSetting(p, this);

    Field select;
    select.load = [this] { m_select = Data().GetInt(key::ChangeSelect); };
    select.changed = [this] { return m_select != Data().GetInt(key::ChangeSelect); };
    select.save = [this] { Data().SetInt(key::ChangeSelect, m_select, 0); };
    AddField(std::move(select));
    // Both pages, enabled rows or not, in row order.
    for (int p = 1; p <= kPages; ++p)
        for (int r = 1; r <= CReserveSetting::kRows; ++r) AddCount(p, r);
}

CReserveSetting* C14_ChangeReserve::GetPage(int pageNumber) const {
    return pageNumber >= 1 && pageNumber <= kPages ? m_pages[static_cast<std::size_t>(pageNumber - 1)] : nullptr;
}

void C14_ChangeReserve::AddCount(int p, int r) {
    const auto count = [this, p, r] { return GetPage(p)->Ctrl<CEditNumericCtrl>(CReserveSetting::CountId(r)); };
    const char* key = CReserveSetting::RowKey(r);
    Field field;
    field.changed = [this, count, key, p] { return count()->GetValue() != Data().GetIntAt(key, p); };
    // A row the model lacks is neither checked nor written: it keeps its stored value.
    field.check = [count]() -> QWidget* {
        return !count()->isEnabled() || count()->CheckValue() ? nullptr : count();
    };
    field.save = [this, count, key, p] {
        if (count()->isEnabled()) Data().SetIntAt(key, p, count()->GetValue(), 0);
    };
    AddField(std::move(field));
}

bool C14_ChangeReserve::OnInitDialog() {
    SetupTabs({"　準備金設定１　", " 　準備金設定２　 "}, {m_pages[0], m_pages[1]});
    return CSettingScreen::OnInitDialog();
}

void C14_ChangeReserve::DoDataExchange(CDataExchange& dx) { dx.Radio(10401, m_select); }
