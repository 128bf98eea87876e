#pragma once
// Pictures of the main window, drawn by the program: the ten toolbar pictures
// (70 × 70, a symbol over the key and the command's name) and the
// application icon.
#include <QIcon>
#include <QPixmap>

inline constexpr int kToolbarPictureSize = 70;

// Command 0..9 of the toolbar (F1 .. F9, Esc); an empty pixmap otherwise.
QPixmap ToolbarPicture(int command);
QIcon ApplicationIcon();
