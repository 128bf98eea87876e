#pragma once
// 設定クリア: the user ticks setting screens of the staff tab and clears them
// back to the current model's factory values. Clearing cannot be undone, so it
// asks first; the cleared screens lose their changed flags, the file name is
// emptied and the choice lists are rebuilt.
//
//   CSettingClear dlg;
//   dlg.DoModal();   // then the main window relabels its screen buttons
#include "files/file_io.h"
#include "ui/shell/screen_choice_dialog.h"

#include <vector>

class CSettingClear : public CScreenChoiceDialog {
public:
    static constexpr int IDC_CLEAR = 10003; // クリア
    // 全て選択 10001, 全て解除 10002, 戻る IDC_BACK.

    CSettingClear();

    // Writes the factory values of every collected screen for the INI object's
    // model, 2-action setting and card payment, clears their changed flags and
    // the file name, and rebuilds the choice lists.
    void ClearSelectedScreens();

    // The screens to clear (part = screen number, checkIndex = slot), in slot order.
    std::vector<TYPE_SETTING_MENU> m_selected;

private:
    void OnClear();
};
