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
#include <QRect>
#include <vector>

class QWidget;

struct TextRoomRow {
    QWidget* widget; // may be null (a row whose control the dialog did not make)
    QRect rect;      // the template rectangle in pixels
};

// Widens the growable controls among `rows` into the room beside them, within
// a client area of `clientWidth` pixels. Every control of the rows counts as
// an obstacle, shown or hidden.
void GrowTextsIntoRoom(const std::vector<TextRoomRow>& rows, int clientWidth);
