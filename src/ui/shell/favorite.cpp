/*
 * Extends the screen-choice dialog with a start-on-favourites check box and a 登録 handler.
 * OnInitDialog loads the box from the INI record, and IsPreChecked ticks the screens whose ids are
 * already among the favourites. OnRegister packs the ticked screens into the favourite arrays in
 * CheckedSlots order, saves both INI sections, then rebuilds the favourites tab from them.
 */
#include "ui/shell/favorite.h"

#include "model/ini_file_config.h"
#include "model/list_item_config.h"
#include "ui/controls/check_menu.h"
#include "ui/shell/quillant_app.h"

#include <algorithm>

namespace {

using S = CFavorite;

constexpr DlgItem kItems[] = {
    {S::IDC_START_ON_FAVORITES, Kind::CheckBoxCtrl,
     "起動時、「お気に入り」メニューを選択状態にする。", 12, 232, 300, 12},
    {S::IDC_SELECT_ALL, Kind::ButtonCtrl, "全て選択", 7, 254, 70, 20},
    {S::IDC_CLEAR_ALL, Kind::ButtonCtrl, "全て解除", 79, 254, 70, 20},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 489, 254, 65, 20},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 557, 254, 65, 20},
};
constexpr DlgTemplate kTemplate{
    .number = 105, .caption = "お気に入り登録", .cx = 630, .cy = 280, .items = kItems};

} // namespace

CFavorite::CFavorite() : CScreenChoiceDialog(kTemplate, IDC_START_ON_FAVORITES) {
    MapCommand(IDC_REGISTER, &CFavorite::OnRegister);
}

bool CFavorite::OnInitDialog() {
    CScreenChoiceDialog::OnInitDialog();
    // Any stored value other than 1, or no application object, shows the box unticked.
    m_startUpMenu = m_pApp && m_pApp->m_ini.m_startUpMenu == 1 ? 1 : 0;
    UpdateData(false);
    return true;
}

void CFavorite::DoDataExchange(CDataExchange& dx) { dx.Check(IDC_START_ON_FAVORITES, m_startUpMenu); }

bool CFavorite::IsPreChecked(int screen) const {
    if (!m_pApp) return false;
    const auto& ids = m_pApp->m_ini.m_favoriteIds;
    return std::find(ids.begin(), ids.end(), screen) != ids.end();
}

void CFavorite::OnRegister() {
    UpdateData(true);
    if (m_pApp) {
        CIniFileConfig& ini = m_pApp->m_ini;
        // Both arrays are cleared first so favourites no longer ticked do not remain behind the
        // newly packed ones.
        ini.m_favoriteIds.fill(0);
        ini.m_favoriteNames.fill({});
        std::size_t next = 0;
        for (int slot : CheckedSlots()) {
            const ScreenButtonEntry& entry =
                m_pApp->m_lists.m_screenButtons[static_cast<std::size_t>(slot)];
            // Ticked slots 2 and 5 become favourites 0 and 1; the remaining entries stay 0 and
            // empty.
            ini.m_favoriteIds[next] = entry.screenId;
            ini.m_favoriteNames[next] = entry.name;
            ++next;
        }
        ini.m_startUpMenu = m_startUpMenu;
        ini.WriteMyInfo();
        ini.WriteFavorite();
        // The tab is rebuilt only after the INI record is updated, because it is built from those
        // favourites.
        m_pApp->m_lists.BuildFavoritesTab();
    }
    // The dialog closes even when there is no application object and nothing was saved.
    EndDialog(0);
}
