#pragma once
// Texts that outgrow their template rectangles. The templates were laid out
// for a font whose glyphs are a little narrower than the Japanese fonts
// installed here, so a label sized to its text in dialog units can wrap and
// lose its last characters. A label, check box or radio button without a
// frame may use the free space beside it: it grows (to the right, to the left
// when its text is right-aligned, to both sides when centred) up to the next
// control that shares its rows, the frame of the group box around it, or the
// edge of its window. The text stays where the template puts it; what was cut
// shows. Framed controls and push buttons keep their template sizes.
#include <vector>

class QWidget;

// Widens the growable ones among a dialog's template controls into the room
// beside them, within a client area `clientWidth` pixels wide. Every control
// counts as an obstacle, shown or hidden, with the rectangle it was built with
// (a combo box with its field, not its dropped list).
void GrowTextsIntoRoom(const std::vector<QWidget*>& controls, int clientWidth);
