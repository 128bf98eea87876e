#pragma once
// Puts the Qt forms of the platform services in place for the program: the
// message box, the file, folder and printer prompts, the input method and the message
// pump (which repaints but never runs input, so no command runs re-entrantly).
// Call once after the QApplication exists.
void InstallQtPlatform();
