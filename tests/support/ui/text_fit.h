#pragma once
// What a user would find cut: the texts of a window's shown labels, push
// buttons, check boxes, radio buttons, group-box titles and combo-box entries,
// each measured with the font it is drawn in against the rectangle it is drawn
// in. A wrapped label fits when all its lines do.
#include <string>
#include <vector>

class QWidget;

enum class Measured {
    Captions,         // labels, buttons, check boxes, radio buttons, group-box titles
    WithComboEntries, // and every entry of every combo box
};

// One line per text that does not fit: the window, the control's id and
// class, the text and the sizes needed and given. Empty when all fit.
std::vector<std::string> CutTexts(const QWidget& window, Measured what);
