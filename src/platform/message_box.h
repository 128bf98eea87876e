#pragma once
// Message boxes: the core asks through this interface; the program answers with
// a real box, tests with a script.
#include <string>

inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONSTOP = 0x10;        // also MB_ICONERROR / MB_ICONHAND
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30; // also MB_ICONWARNING
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_TYPEMASK = 0x0F;
inline constexpr unsigned MB_ICONMASK = 0xF0;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // `text` and `caption` are CP932. Returns IDOK, IDCANCEL, IDYES or IDNO.
    virtual int Show(const std::string& text, const std::string& caption, unsigned type) = 0;
};

// The box in force. Without one installed, every box answers as if the user
// pressed the first button (IDOK / IDYES) and nothing is shown.
IMessageBox* GetMessageBox();
// Installs `box` (nullptr: none) and returns the one installed before, so a
// scoped installer can put it back.
IMessageBox* SetMessageBox(IMessageBox* box);
