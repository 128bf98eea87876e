#pragma once
// A setting screen whose tabs include ticket layout pages used as plain
// message editors (the receipt, coupon-ticket and multi-ticket screens): each
// message page edits one ticket-text key with line numbers, and its preview
// shows the text as a free-format ticket of 120 lines with the sample values
// of a text without a menu. A special character or variable picked on a
// message page lands at the caret of the page shown; on any other page it is
// dropped.
#include "ui/screens/menu_ticket_layout.h"
#include "ui/screens/setting_screen.h"

#include <vector>

// The rows of such a screen's template: the tab control and the two buttons.
inline constexpr DlgItem kMessageScreenItems[] = {
    {IDC_TAB, Kind::TabCtrl, "", 7, 7, 594, 358},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 491, 372, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 551, 372, 50, 16},
};
inline constexpr int kMessageScreenCx = 608;
inline constexpr int kMessageScreenCy = 396;

class CMessageTicketScreen : public CSettingScreen {
  public:
    static constexpr int kPreviewLines = 120;

  protected:
    explicit CMessageTicketScreen(const DlgTemplate& dlgTemplate, QWidget* parent = nullptr);

    // Declares the editor of `page` (already added with AddPage) as the field
    // of `key` with `lineCount` lines, in the screen's field order.
    void AddMessageField(CMenuTicketLayout& page, const char* key, int lineCount);
    void LoadSettings() override;

  private:
    LRESULT OnInsertChar(WPARAM code, LPARAM parameters);
    static void PrepareMessagePreview(CMenuTicketLayout& page);

    std::vector<CMenuTicketLayout*> m_messagePages;
};
