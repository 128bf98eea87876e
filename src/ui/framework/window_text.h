#pragma once
// The text of any control of a template, in CP932 for the core: the caption of
// a button or label, the text of an edit, the edit text of a combo box, the
// title of a group box. Text read back that the user did not change keeps the
// bytes it was set with.
#include <QString>

#include <string>

class QWidget;

void SetWindowText(QWidget* control, const std::string& sj);
std::string GetWindowText(const QWidget* control);

// The same in Qt's terms, for template texts and drawing.
void SetWindowTextQ(QWidget* control, const QString& text);
QString GetWindowTextQ(const QWidget* control);
