#pragma once
// Screen 1: terminal number, shop texts printed on tickets and shop code.
// The special-character button inserts into the ticket field that had the
// focus last; it is usable only while such a field is remembered.
#include "ui/screens/setting_screen.h"

class C01_Term_Shop : public CSettingScreen {
public:
    static constexpr int kTermNoId = 10201;
    static constexpr int kShopCodeId = 10202;
    static constexpr int kShopNameId = 10104; // first of the four ticket fields
    static constexpr int kTicketFieldCount = 4;
    static constexpr int kSpecialCharId = 10001;

    explicit C01_Term_Shop(QWidget* parent = nullptr);

    // Index (0-3) of the ticket field that had the focus last; -1 for none.
    int GetRememberedField() const { return GetRememberedTicket(); }

    using CSettingScreen::OnSpecialChar;
};
