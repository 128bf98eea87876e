/*
 * Fills the numeric combos for hours and minutes from the texts CTimeZoneText supplies, one shared
 * routine per list. Each list starts with an empty entry, typing is capped at two characters, and
 * values are zero-padded to width two.
 */
#include "ui/screens/time_combos.h"

#include "model/time_zone_text.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/framework/qt_text.h"

#include <QLineEdit>

void CTimeCombos::FillHours(CComboBoxNumericCtrl* combo) { Fill(combo, CTimeZoneText::HourTexts()); }

void CTimeCombos::FillMinutes(CComboBoxNumericCtrl* combo) { Fill(combo, CTimeZoneText::MinuteTexts()); }

void CTimeCombos::Fill(CComboBoxNumericCtrl* combo, const std::vector<std::string>& texts) {
    combo->clear();
    combo->addItem(QString());
    for (const std::string& text : texts) combo->addItem(FromSj(text));
    if (QLineEdit* edit = combo->lineEdit()) edit->setMaxLength(2);
    combo->SetWidth(2);
    combo->SetZeroPad(true);
}
