/*
 * Builds the account bulk-purchase screen: 72 numeric combo boxes, each bound to one element of
 * the AccountBulk string array. The constructor registers one callback-based field per account;
 * the base screen calls its load, changed and save callbacks. OnInitDialog counts the model's
 * accounts and fills every combo with the entries 1 to 20 before the base OnInitDialog runs. Both
 * steps come first because the load callback reads the count and selects among those entries.
 * Accounts beyond the model's count are disabled on load but are still compared and stored.
 */
#include "ui/screens/c18_account_bulk.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/shell/quillant_app.h"

#include <QLineEdit>

namespace {

// Eight accounts a row: the account number and its count.
constexpr DlgItem kItems[] = {
    {-1, Kind::GroupBox, "【口座（論理口座）】", 7, 6, 392, 178},
    {10101, Kind::Static, "1", 14, 22, 10, 10, style::Right},
    {10301, Kind::ComboNumeric, "", 26, 20, 30, 120},
    {10102, Kind::Static, "2", 62, 22, 10, 10, style::Right},
    {10302, Kind::ComboNumeric, "", 74, 20, 30, 120},
    {10103, Kind::Static, "3", 110, 22, 10, 10, style::Right},
    {10303, Kind::ComboNumeric, "", 122, 20, 30, 120},
    {10104, Kind::Static, "4", 158, 22, 10, 10, style::Right},
    {10304, Kind::ComboNumeric, "", 170, 20, 30, 120},
    {10105, Kind::Static, "5", 206, 22, 10, 10, style::Right},
    {10305, Kind::ComboNumeric, "", 218, 20, 30, 120},
    {10106, Kind::Static, "6", 254, 22, 10, 10, style::Right},
    {10306, Kind::ComboNumeric, "", 266, 20, 30, 120},
    {10107, Kind::Static, "7", 302, 22, 10, 10, style::Right},
    {10307, Kind::ComboNumeric, "", 314, 20, 30, 120},
    {10108, Kind::Static, "8", 350, 22, 10, 10, style::Right},
    {10308, Kind::ComboNumeric, "", 362, 20, 30, 120},
    {10109, Kind::Static, "9", 14, 40, 10, 10, style::Right},
    {10309, Kind::ComboNumeric, "", 26, 38, 30, 120},
    {10110, Kind::Static, "10", 62, 40, 10, 10, style::Right},
    {10310, Kind::ComboNumeric, "", 74, 38, 30, 120},
    {10111, Kind::Static, "11", 110, 40, 10, 10, style::Right},
    {10311, Kind::ComboNumeric, "", 122, 38, 30, 120},
    {10112, Kind::Static, "12", 158, 40, 10, 10, style::Right},
    {10312, Kind::ComboNumeric, "", 170, 38, 30, 120},
    {10113, Kind::Static, "13", 206, 40, 10, 10, style::Right},
    {10313, Kind::ComboNumeric, "", 218, 38, 30, 120},
    {10114, Kind::Static, "14", 254, 40, 10, 10, style::Right},
    {10314, Kind::ComboNumeric, "", 266, 38, 30, 120},
    {10115, Kind::Static, "15", 302, 40, 10, 10, style::Right},
    {10315, Kind::ComboNumeric, "", 314, 38, 30, 120},
    {10116, Kind::Static, "16", 350, 40, 10, 10, style::Right},
    {10316, Kind::ComboNumeric, "", 362, 38, 30, 120},
    {10117, Kind::Static, "17", 14, 58, 10, 10, style::Right},
    {10317, Kind::ComboNumeric, "", 26, 56, 30, 120},
    {10118, Kind::Static, "18", 62, 58, 10, 10, style::Right},
    {10318, Kind::ComboNumeric, "", 74, 56, 30, 120},
    {10119, Kind::Static, "19", 110, 58, 10, 10, style::Right},
    {10319, Kind::ComboNumeric, "", 122, 56, 30, 120},
    {10120, Kind::Static, "20", 158, 58, 10, 10, style::Right},
    {10320, Kind::ComboNumeric, "", 170, 56, 30, 120},
    {10121, Kind::Static, "21", 206, 58, 10, 10, style::Right},
    {10321, Kind::ComboNumeric, "", 218, 56, 30, 120},
    {10122, Kind::Static, "22", 254, 58, 10, 10, style::Right},
    {10322, Kind::ComboNumeric, "", 266, 56, 30, 120},
    {10123, Kind::Static, "23", 302, 58, 10, 10, style::Right},
    {10323, Kind::ComboNumeric, "", 314, 56, 30, 120},
    {10124, Kind::Static, "24", 350, 58, 10, 10, style::Right},
    {10324, Kind::ComboNumeric, "", 362, 56, 30, 120},
    {10125, Kind::Static, "25", 14, 76, 10, 10, style::Right},
    {10325, Kind::ComboNumeric, "", 26, 74, 30, 120},
    {10126, Kind::Static, "26", 62, 76, 10, 10, style::Right},
    {10326, Kind::ComboNumeric, "", 74, 74, 30, 120},
    {10127, Kind::Static, "27", 110, 76, 10, 10, style::Right},
    {10327, Kind::ComboNumeric, "", 122, 74, 30, 120},
    {10128, Kind::Static, "28", 158, 76, 10, 10, style::Right},
    {10328, Kind::ComboNumeric, "", 170, 74, 30, 120},
    {10129, Kind::Static, "29", 206, 76, 10, 10, style::Right},
    {10329, Kind::ComboNumeric, "", 218, 74, 30, 120},
    {10130, Kind::Static, "30", 254, 76, 10, 10, style::Right},
    {10330, Kind::ComboNumeric, "", 266, 74, 30, 120},
    {10131, Kind::Static, "31", 302, 76, 10, 10, style::Right},
    {10331, Kind::ComboNumeric, "", 314, 74, 30, 120},
    {10132, Kind::Static, "32", 350, 76, 10, 10, style::Right},
    {10332, Kind::ComboNumeric, "", 362, 74, 30, 120},
    {10133, Kind::Static, "33", 14, 94, 10, 10, style::Right},
    {10333, Kind::ComboNumeric, "", 26, 92, 30, 120},
    {10134, Kind::Static, "34", 62, 94, 10, 10, style::Right},
    {10334, Kind::ComboNumeric, "", 74, 92, 30, 120},
    {10135, Kind::Static, "35", 110, 94, 10, 10, style::Right},
    {10335, Kind::ComboNumeric, "", 122, 92, 30, 120},
    {10136, Kind::Static, "36", 158, 94, 10, 10, style::Right},
    {10336, Kind::ComboNumeric, "", 170, 92, 30, 120},
    {10137, Kind::Static, "37", 206, 94, 10, 10, style::Right},
    {10337, Kind::ComboNumeric, "", 218, 92, 30, 120},
    {10138, Kind::Static, "38", 254, 94, 10, 10, style::Right},
    {10338, Kind::ComboNumeric, "", 266, 92, 30, 120},
    {10139, Kind::Static, "39", 302, 94, 10, 10, style::Right},
    {10339, Kind::ComboNumeric, "", 314, 92, 30, 120},
    {10140, Kind::Static, "40", 350, 94, 10, 10, style::Right},
    {10340, Kind::ComboNumeric, "", 362, 92, 30, 120},
    {10141, Kind::Static, "41", 14, 112, 10, 10, style::Right},
    {10341, Kind::ComboNumeric, "", 26, 110, 30, 120},
    {10142, Kind::Static, "42", 62, 112, 10, 10, style::Right},
    {10342, Kind::ComboNumeric, "", 74, 110, 30, 120},
    {10143, Kind::Static, "43", 110, 112, 10, 10, style::Right},
    {10343, Kind::ComboNumeric, "", 122, 110, 30, 120},
    {10144, Kind::Static, "44", 158, 112, 10, 10, style::Right},
    {10344, Kind::ComboNumeric, "", 170, 110, 30, 120},
    {10145, Kind::Static, "45", 206, 112, 10, 10, style::Right},
    {10345, Kind::ComboNumeric, "", 218, 110, 30, 120},
    {10146, Kind::Static, "46", 254, 112, 10, 10, style::Right},
    {10346, Kind::ComboNumeric, "", 266, 110, 30, 120},
    {10147, Kind::Static, "47", 302, 112, 10, 10, style::Right},
    {10347, Kind::ComboNumeric, "", 314, 110, 30, 120},
    {10148, Kind::Static, "48", 350, 112, 10, 10, style::Right},
    {10348, Kind::ComboNumeric, "", 362, 110, 30, 120},
    {10149, Kind::Static, "49", 14, 130, 10, 10, style::Right},
    {10349, Kind::ComboNumeric, "", 26, 128, 30, 120},
    {10150, Kind::Static, "50", 62, 130, 10, 10, style::Right},
    {10350, Kind::ComboNumeric, "", 74, 128, 30, 120},
    {10151, Kind::Static, "51", 110, 130, 10, 10, style::Right},
    {10351, Kind::ComboNumeric, "", 122, 128, 30, 120},
    {10152, Kind::Static, "52", 158, 130, 10, 10, style::Right},
    {10352, Kind::ComboNumeric, "", 170, 128, 30, 120},
    {10153, Kind::Static, "53", 206, 130, 10, 10, style::Right},
    {10353, Kind::ComboNumeric, "", 218, 128, 30, 120},
    {10154, Kind::Static, "54", 254, 130, 10, 10, style::Right},
    {10354, Kind::ComboNumeric, "", 266, 128, 30, 120},
    {10155, Kind::Static, "55", 302, 130, 10, 10, style::Right},
    {10355, Kind::ComboNumeric, "", 314, 128, 30, 120},
    {10156, Kind::Static, "56", 350, 130, 10, 10, style::Right},
    {10356, Kind::ComboNumeric, "", 362, 128, 30, 120},
    {10157, Kind::Static, "57", 14, 148, 10, 10, style::Right},
    {10357, Kind::ComboNumeric, "", 26, 146, 30, 120},
    {10158, Kind::Static, "58", 62, 148, 10, 10, style::Right},
    {10358, Kind::ComboNumeric, "", 74, 146, 30, 120},
    {10159, Kind::Static, "59", 110, 148, 10, 10, style::Right},
    {10359, Kind::ComboNumeric, "", 122, 146, 30, 120},
    {10160, Kind::Static, "60", 158, 148, 10, 10, style::Right},
    {10360, Kind::ComboNumeric, "", 170, 146, 30, 120},
    {10161, Kind::Static, "61", 206, 148, 10, 10, style::Right},
    {10361, Kind::ComboNumeric, "", 218, 146, 30, 120},
    {10162, Kind::Static, "62", 254, 148, 10, 10, style::Right},
    {10362, Kind::ComboNumeric, "", 266, 146, 30, 120},
    {10163, Kind::Static, "63", 302, 148, 10, 10, style::Right},
    {10363, Kind::ComboNumeric, "", 314, 146, 30, 120},
    {10164, Kind::Static, "64", 350, 148, 10, 10, style::Right},
    {10364, Kind::ComboNumeric, "", 362, 146, 30, 120},
    {10165, Kind::Static, "65", 14, 166, 10, 10, style::Right},
    {10365, Kind::ComboNumeric, "", 26, 164, 30, 120},
    {10166, Kind::Static, "66", 62, 166, 10, 10, style::Right},
    {10366, Kind::ComboNumeric, "", 74, 164, 30, 120},
    {10167, Kind::Static, "67", 110, 166, 10, 10, style::Right},
    {10367, Kind::ComboNumeric, "", 122, 164, 30, 120},
    {10168, Kind::Static, "68", 158, 166, 10, 10, style::Right},
    {10368, Kind::ComboNumeric, "", 170, 164, 30, 120},
    {10169, Kind::Static, "69", 206, 166, 10, 10, style::Right},
    {10369, Kind::ComboNumeric, "", 218, 164, 30, 120},
    {10170, Kind::Static, "70", 254, 166, 10, 10, style::Right},
    {10370, Kind::ComboNumeric, "", 266, 164, 30, 120},
    {10171, Kind::Static, "71", 302, 166, 10, 10, style::Right},
    {10371, Kind::ComboNumeric, "", 314, 164, 30, 120},
    {10172, Kind::Static, "72", 350, 166, 10, 10, style::Right},
    {10372, Kind::ComboNumeric, "", 362, 164, 30, 120},
    {10173, Kind::Static, "※まとめ買い枚数（1～20）", 7, 190, 120, 10},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 289, 206, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 349, 206, 50, 16},
};

// A height of 230 leaves room below the group box, which ends at y 190, for the 1～20 note at y 190
// and the two buttons at y 206.
constexpr DlgTemplate kTemplate{
    .number = 136, .caption = "口座まとめ買い", .cx = 406, .cy = 230, .items = kItems};

// This is the highest entry in every combo. The two-character limit set in FillCombos covers every
// entry up to this value.
constexpr int kMaxCount = 20;

} // namespace

// Each account's field is built from callbacks instead of a FieldRow. Load must also set the
// enabled state, and the value moves between store and screen as the combo's selected text.
C18_AccountBulk::C18_AccountBulk(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    for (int a = 1; a <= kAccounts; ++a) {
        Field field;
        // a is captured by value, so each of the 72 callback sets works on its own account;
        // capturing the loop variable by reference would leave every callback reading a after the
        // loop has ended.
        field.load = [this, a] {
            auto* combo = Ctrl<CComboBoxNumericCtrl>(ComboId(a));
            // A stored text that is no entry shows, and is stored as, "1".
            combo->SetSelText(Data().GetStringAt(key::AccountBulk, a));
            // The count comes from OnInitDialog. For example, with 40 accounts in use, combos 1 to
            // 40 are enabled and 41 to 72 are disabled, yet the disabled ones have still received
            // their stored text on the line above.
            combo->setEnabled(a <= m_accountsInUse);
        };
        // Compares the shown text with the stored string for the same index. A stored text that is
        // no entry shows as "1", compares unequal and so counts as changed.
        field.changed = [this, a] {
            return Ctrl<CComboBoxNumericCtrl>(ComboId(a))->GetSelText() !=
                   Data().GetStringAt(key::AccountBulk, a);
        };
        field.save = [this, a] {
            // Disabled accounts are written as well, so a value outside the model's account count
            // survives a save unchanged.
            Data().SetStringAt(key::AccountBulk, a, Ctrl<CComboBoxNumericCtrl>(ComboId(a))->GetSelText(), 0);
        };
        // Fields are registered in account order, 1 to 72.
        AddField(std::move(field));
    }
}

bool C18_AccountBulk::OnInitDialog() {
    // The account count depends on the terminal type from the ini settings. It must be set before
    // the base OnInitDialog because the load callbacks read m_accountsInUse.
    m_accountsInUse = App().m_lists.GetAccountCount(App().m_ini.m_termType);
    // The entries must exist before any load callback tries to select a stored text.
    FillCombos();
    return CSettingScreen::OnInitDialog();
}

void C18_AccountBulk::FillCombos() {
    for (int a = 1; a <= kAccounts; ++a) {
        auto* combo = Ctrl<CComboBoxNumericCtrl>(ComboId(a));
        // Clearing first means a repeated fill starts from an empty list instead of appending a
        // second run of 1 to 20.
        combo->clear();
        // Two characters are enough for the largest entry, 20.
        combo->lineEdit()->setMaxLength(2);
        combo->SetWidth(2);
        // The entries are the texts "1" to "20" in order, so position n-1 holds count n. Every
        // combo therefore holds only these values.
        for (int n = 1; n <= kMaxCount; ++n) combo->addItem(QString::number(n));
    }
}
