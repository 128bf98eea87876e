#pragma once
// A small tabbed setting screen with one field of every kind, on keys of its
// own (DemoSettingKeys writes them and their input rules into a store). Tests
// of the setting-screen pattern drive it.
#include "ui/screens/setting_screen.h"

class CDataConfig;

namespace demo {
inline constexpr const char Count[] = "DemoCount";     // numeric, zero-padded 1..99
inline constexpr const char Hour[] = "DemoHour";       // numeric combo 00..23
inline constexpr const char Color[] = "DemoColor";     // colour list, by value
inline constexpr const char Mode[] = "DemoMode";       // radio: buttons stand for 2, 0, 1
inline constexpr const char Flags[] = "DemoFlags";     // check box: bit 0x04
inline constexpr const char Ticket[] = "DemoTicket";   // ticket text, 48 bytes
inline constexpr const char Name[] = "DemoName";       // full-width text, 12 bytes
inline constexpr const char Address[] = "DemoAddress"; // address
inline constexpr const char Port[] = "DemoPort";       // indexed port, field shows DemoPort2

// Writes the keys with these values, and their range rows.
void WriteKeys(CDataConfig& data);
} // namespace demo

class CDemoSettingScreen : public CSettingScreen {
public:
    // Page 1 "数値"
    static constexpr int kCountId = 10201;
    static constexpr int kHourId = 10301;
    static constexpr int kColorId = 10302;
    static constexpr int kModeId = 10401; // 10401..10403
    static constexpr int kFlagId = 10501;
    // Page 2 "文字"
    static constexpr int kTicketId = 10104;
    static constexpr int kNameId = 10202;
    static constexpr int kAddressId = 1009;
    static constexpr int kPortId = 10203;
    // The screen
    static constexpr int kSpecialCharId = 10001;
    static constexpr int kVariableId = 10002;
    // What the character-variable button's picker sends: a variable four
    // cells wide (the first two digits of the parameters).
    static constexpr unsigned kPickedVariable = 0xF141;
    static constexpr LPARAM kPickedParameters = 4000000; // "04000000"

    explicit CDemoSettingScreen(QWidget* parent = nullptr);

    // Times the character-variable picker ran.
    int VariablePickerRuns() const { return m_variableRuns; }

private:
    int m_variableRuns = 0;
    CDialogBase m_numbers;
    CDialogBase m_texts;
};
