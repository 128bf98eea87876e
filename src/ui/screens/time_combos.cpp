#include "ui/screens/time_combos.h"

#include "model/time_zone_text.h"
#include "ui/framework/qt_text.h"

#include <QComboBox>
#include <QLineEdit>

void CTimeCombos::FillHours(QComboBox* combo) { Fill(combo, CTimeZoneText::HourTexts()); }

void CTimeCombos::FillMinutes(QComboBox* combo) { Fill(combo, CTimeZoneText::MinuteTexts()); }

void CTimeCombos::Fill(QComboBox* combo, const std::vector<std::string>& texts) {
    combo->clear();
    combo->addItem(QString());
    for (const std::string& text : texts) combo->addItem(FromSj(text));
    if (QLineEdit* edit = combo->lineEdit()) edit->setMaxLength(2);
}
