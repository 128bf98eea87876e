#pragma once
// お気に入り登録: the user ticks the setting screens that the main window's
// お気に入り tab shows and chooses whether the tool starts on that tab. Both
// live in the tool's INI file; registering rewrites them, 戻る keeps them.
//
//   CFavorite dlg;
//   dlg.DoModal();   // then the main window relabels and redraws itself
#include "ui/shell/screen_choice_dialog.h"

class CFavorite : public CScreenChoiceDialog {
public:
    static constexpr int IDC_START_ON_FAVORITES = 10564;
    // 全て選択 10001, 全て解除 10002, 登録 IDC_REGISTER, 戻る IDC_BACK.

    CFavorite();

    // The ticked screens become favourites 0, 1, ... in staff-tab order, the
    // rest empty; writes the MYINFO and FAVORITE sections and rebuilds the
    // お気に入り tab.
    void OnRegister();

    int m_startUpMenu = 0; // the check box: 1 starts on the お気に入り tab

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool IsPreChecked(int screen) const override;
};
