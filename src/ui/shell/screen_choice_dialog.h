#pragma once
// The common part of the dialogs in which the user ticks setting screens (設定
// クリア and お気に入り登録): a page of forty boxes mirroring the slots of the
// staff tab, 全て選択 and 全て解除, 戻る, and Tab passing between the page and
// the dialog's own controls. A derived dialog supplies its template, its first
// control and which screens start ticked.
#include "ui/framework/dialog_base.h"

#include <vector>

class CCheckMenu;
class CQuillantApp;

class CScreenChoiceDialog : public CDialogBase {
public:
    static constexpr int IDC_SELECT_ALL = 10001; // 全て選択
    static constexpr int IDC_CLEAR_ALL = 10002;  // 全て解除
    // 戻る is IDC_BACK.

    ~CScreenChoiceDialog() override;
    CScreenChoiceDialog(const CScreenChoiceDialog&) = delete;
    CScreenChoiceDialog& operator=(const CScreenChoiceDialog&) = delete;

    CCheckMenu* Page() const { return m_page; }
    // Slot indexes of the staff tab whose screens are ticked, in slot order.
    std::vector<int> CheckedSlots() const;

protected:
    // `firstControl`: the dialog's first control in the tab order, where Tab
    // from the page's last box arrives.
    CScreenChoiceDialog(const DlgTemplate& dlgTemplate, int firstControl);

    bool OnInitDialog() override;
    void OnCancel() override; // the close box acts as 戻る
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;
    // Whether the box of `screen` starts ticked.
    virtual bool IsPreChecked(int screen) const;

    CQuillantApp* m_pApp = nullptr;

private:
    void OnSelectAll();
    void OnClearAll();
    void OnBack();

    CCheckMenu* m_page; // owned; a child page while the dialog runs
    int m_firstControl;
};
