#pragma once
// A drag of a scroll bar's thumb with the real mouse: pressed on the thumb,
// moved with the left button held, let go.
class QScrollBar;

struct ThumbDrag {
    int duringDrag = -1; // the thumb's position after the last move
    int letGo = -1;      // the position the thumb stands for where the mouse lets go
};

// Presses the left button in the middle of the thumb, moves the mouse
// `distance` pixels along the bar in `moves` steps and releases it there.
ThumbDrag DragThumb(QScrollBar& bar, int distance, int moves = 4);
