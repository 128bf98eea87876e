#pragma once
// The character variables that ticket, receipt and coupon texts can hold:
// which variables exist (choice list 14), their help texts, the parameters
// each takes and the choices of every parameter (lists 15 to 27).
//
// A variable is addressed by its position in `VariableItems` (0..28), a
// parameter by its request number 1..3 (0 asks for the help text). Positions
// outside a list raise std::invalid_argument.
#include "model/setting_list.h"

#include <array>
#include <string>

class CDataConfig;

class CVariableCatalogue {
  public:
    static constexpr int kVariableCount = 29;
    static constexpr int kFirstCode = 0xF141;
    static constexpr int kParameterKindCount = 18;
    static constexpr int kFirstList = 14; // VariableItems
    static constexpr int kLastList = 27;  // end-time offsets
    static constexpr int kOffsetCount = 30;

    // List 14: the 29 variables, value the code 0xF141.., text the name.
    void BuildVariableList();
    // Lists 15 to 27. The four offset lists show the settings
    // `ValiableParamDate` .. `ValiableParamEndTime` 1..30 as they are now,
    // read as positions in the hour, minute and count lists given (lists 28,
    // 29 and 30, which must be built first). An offset that is not set, cannot
    // be read or points outside its list shows as not set.
    void BuildVariableFormatLists(const CDataConfig& store, const SettingList& hourItems,
                                  const SettingList& minuteItems, const SettingList& countItems);

    // Request 0: the string resource of the help text; 1..3: the kind 1..18
    // of that parameter, or -1 when the variable has none. Any other request
    // comes back unchanged.
    int GetVariableParamKind(int index, int request) const;
    // How many of the first items of the parameter's list are offered; 0 for
    // the help text and for a parameter the variable does not have.
    int GetVariableParamCount(int index, int request) const;
    // "印字形式", "印字桁数", ...; "未使用" for a parameter the variable does
    // not have; empty for the help text.
    std::string GetVariableParamLabel(int index, int request) const;
    // Value and text of position `item` of the parameter's list; -1 and an
    // empty text for the help text and for a parameter the variable does not have.
    void GetVariableParamItem(int index, int request, int item, int& value,
                              std::string& text) const;
    // The help text: a title line and lines indented by one ideographic space.
    std::string GetVariableHelpText(int index) const;

    // Position of the variable with `code` in `VariableItems`, or -1 for a
    // code the catalogue does not offer (0xF15E is decoded but offered nowhere).
    static int FindVariableIndex(int code);

    // Choice list `number` (14..27).
    const SettingList& List(int number) const;
    const SettingList& VariableItems() const { return m_lists[0]; }

  private:
    // The list of parameter `request` of variable `index`, with the kind's
    // cap in `cap`; nullptr for the help text and a parameter not taken.
    const SettingList* ParamList(int index, int request, int& cap) const;
    static void CheckIndex(int index);

    std::array<SettingList, kLastList - kFirstList + 1> m_lists;
};
