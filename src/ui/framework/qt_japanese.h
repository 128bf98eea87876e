#pragma once
// Qt's own Japanese translation (qtbase_ja.qm of the system's Qt), so the file
// dialogs, the standard buttons and the context menus Qt draws speak Japanese
// like the rest of the tool, whatever the user's locale. Call once after the
// QApplication exists; false when the translation is not installed (Qt then
// stays in English).
bool InstallJapaneseTranslation();
