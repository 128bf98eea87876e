/*
 * Lets the user tick screens on the choice list and reset them to factory values for the INI
 * object's model. クリア gathers the ticked slots into m_selected, stops with a message when none is
 * ticked, and asks for confirmation. ClearSelectedScreens then resets each screen and clears its
 * changed flag before the dialog ends.
 */
#include "ui/shell/setting_clear.h"

#include "model/common.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/check_menu.h"
#include "ui/shell/quillant_app.h"

namespace {

using S = CSettingClear;

constexpr DlgItem kItems[] = {
    {S::IDC_SELECT_ALL, Kind::ButtonCtrl, "全て選択", 7, 240, 70, 20},
    {S::IDC_CLEAR_ALL, Kind::ButtonCtrl, "全て解除", 79, 240, 70, 20},
    {S::IDC_CLEAR, Kind::ButtonCtrl, "クリア", 489, 240, 65, 20},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 557, 240, 65, 20},
};
constexpr DlgTemplate kTemplate{
    .number = 211, .caption = "設定クリア", .cx = 630, .cy = 265, .items = kItems};

} // namespace

CSettingClear::CSettingClear() : CScreenChoiceDialog(kTemplate, IDC_SELECT_ALL) {
    MapCommand(IDC_CLEAR, &CSettingClear::OnClear);
}

void CSettingClear::OnClear() {
    m_selected.clear();
    for (int slot : CheckedSlots())
        m_selected.push_back({static_cast<std::uint8_t>(slot), Page()->GetEntry(slot).id});
    // Nothing ticked: a stop message appears, and the dialog stays open.
    if (m_selected.empty()) {
        static const std::string none = "設定メニューが選択されていません。"_sj;
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, none);
        return;
    }
    static const std::string question = "設定データをクリアします。よろしいですか？"_sj;
    // Any answer but Yes leaves the store untouched and the dialog open.
    if (CCommon::ShowMessage(0, MB_YESNO, MB_ICONINFORMATION, question) != IDYES) return;
    GetDlgItem(IDC_CLEAR)->setEnabled(false);
    GetDlgItem(IDC_BACK)->setEnabled(false);
    ClearSelectedScreens();
    EndDialog(0);
}

void CSettingClear::ClearSelectedScreens() {
    // Without the application object nothing is cleared, yet OnClear still ends the dialog.
    if (!m_pApp) return;
    CQuillantApp& app = *m_pApp;
    const int model = app.m_ini.m_termType;
    const int cardUnit = app.m_ini.m_cardUnit;
    const int twoAction = app.m_ini.m_2Action;
    for (const TYPE_SETTING_MENU& screen : m_selected) {
        app.m_dataInit.InitScreen(model, twoAction, cardUnit, screen.part);
        app.m_data.SetScreenChanged(screen.part, 0);
    }
    // The store no longer holds what the file held.
    app.m_fileIO.SetFileName({});
    // The choice lists are rebuilt once, after every selected screen.
    app.m_dataInit.InitListItems(model, twoAction, cardUnit);
}
