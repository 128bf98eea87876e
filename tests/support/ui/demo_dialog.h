#pragma once
// A screen showing every control of the dialog layer, built from templates:
// a tab control with three pages (fields, choices, a page whose controls are
// all disabled), a colour button and the 登録 / 戻る pair. Tests drive it to
// check the dialog layer's focus order and drawing.
#include "ui/framework/dialog_base.h"

class CDemoInputPage : public CDialogBase {
public:
    CDemoInputPage();

protected:
    bool OnInitDialog() override;
};

class CDemoChoicePage : public CDialogBase {
public:
    CDemoChoicePage();
    int m_size = 1; // radio group 10401
    int m_show = 1; // check box 10501

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnScroll(int code, int pos);
};

class CDemoDialog : public CDialogBase {
public:
    static constexpr int kColorButton = 10001;

    CDemoDialog();
    CDialogBase& Page(int index);
    int Activations() const { return m_activations; }

protected:
    bool OnInitDialog() override;

private:
    void OnClose() { EndDialog(0); }
    LRESULT OnActivate(WPARAM wParam, LPARAM lParam);

    CDemoInputPage m_inputPage;
    CDemoChoicePage m_choicePage;
    CDialogBase m_disabledPage;
    int m_activations = 0;
};
