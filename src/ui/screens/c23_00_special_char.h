#pragma once
// The special characters: the 20 user-drawn characters in their 16-dot and
// 24-dot patterns as 40 buttons. In edit mode (screen 23) a click opens the dot
// editor for that pattern; in picker mode a click sends the character's code to
// the window that opened the list (WM_USER_INSERT_CHAR) and closes the list.
#include "ui/screens/setting_screen.h"

class CSpecialCharBtnCtrl;

class C23_00SpecialChar : public CSettingScreen {
public:
    enum Mode { kEditMode = 0, kPickerMode = 1 };
    enum Restriction { kBothSizes = 0, kOnly16 = 1, kOnly24 = 2 };

    static constexpr int kFirst16Id = 10001;
    static constexpr int kFirst24Id = 10021;
    static constexpr int kCharCount = 20;
    static constexpr int kFirstCharCode = 0xF020;

    explicit C23_00SpecialChar(QWidget* parent = nullptr);

    void SetMode(int mode) { m_mode = mode; }
    void SetSizeRestriction(int restriction) { m_restriction = restriction; }
    int GetMode() const { return m_mode; }
    // The window that receives the pick; by default the window that was
    // active when the list opened.
    void SetOwnerWindow(QWidget* owner) { m_owner = owner; }

    void OnChar16Clicked(int id);
    void OnChar24Clicked(int id);

protected:
    bool OnInitDialog() override;
    QWidget* CreateControl(const DlgItem& item, QWidget* parent) override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    void InitButtons();
    LRESULT OnActivateField(WPARAM wParam, LPARAM lParam);
    void OnCharClicked(int size, int number, int id);

    int m_mode = kEditMode;
    int m_restriction = kBothSizes;
    QWidget* m_owner = nullptr;
};
