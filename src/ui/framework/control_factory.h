#pragma once
// Makes the control of a template row: the class its kind names, with the
// row's style applied (alignment, password, digits only, list selection,
// scroll direction). Geometry, id, text and visibility are the dialog's part.
#include "ui/framework/dialog_template.h"

class QWidget;

QWidget* CreateTemplateControl(const DlgItem& item, QWidget* parent);

// Whether a row is a stop of the focus order.
bool IsTabStop(const DlgItem& item);
bool IsRadio(Kind kind);
