#pragma once
// Message numbers of the dialog layer: the tool's user messages, the few window
// messages the layer routes (commands, scrolling, closing) and the notification
// codes a control sends with WM_COMMAND. Controls report to their dialog with
// these; the dialog dispatches them through its message map.
#include <cstdint>

using UINT = unsigned;
using WPARAM = std::intptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// ---- Window messages the layer routes ----
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_COMMAND = 0x0111;   // wParam MAKEWPARAM(control id, notification code)
inline constexpr UINT WM_HSCROLL = 0x0114;   // wParam MAKEWPARAM(scroll code, position), lParam id
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_USER = 0x0400;

// ---- The tool's user messages (wParam is the sender's control id unless noted) ----
inline constexpr UINT WM_USER_COMBO_KILLFOCUS = WM_USER + 4098;    // 0x1402
inline constexpr UINT WM_USER_COMBO_SELCHANGE = WM_USER + 4099;    // 0x1403
inline constexpr UINT WM_USER_NEXT_FIELD = WM_USER + 4100;         // 0x1404
inline constexpr UINT WM_USER_PREV_FIELD = WM_USER + 4101;         // 0x1405
inline constexpr UINT WM_USER_FOCUS_FIELD = WM_USER + 4102;        // 0x1406, wParam: id to focus
inline constexpr UINT WM_USER_ACTIVATE_FIELD = WM_USER + 4103;     // 0x1407
inline constexpr UINT WM_USER_BUTTON_FOCUS = WM_USER + 4104;       // 0x1408
inline constexpr UINT WM_USER_BUTTON_KILLFOCUS = WM_USER + 4105;   // 0x1409
inline constexpr UINT WM_USER_TICKET_FOCUS = WM_USER + 4112;       // 0x1410
inline constexpr UINT WM_USER_MOVE_UP = WM_USER + 4114;            // 0x1412
inline constexpr UINT WM_USER_MOVE_DOWN = WM_USER + 4115;          // 0x1413
inline constexpr UINT WM_USER_ESCAPE = WM_USER + 4116;             // 0x1414, lParam 27
inline constexpr UINT WM_USER_TICKET_CARET = WM_USER + 4117;       // 0x1415, wParam 1
inline constexpr UINT WM_USER_INSERT_CHAR = WM_USER + 4118;        // 0x1416, wParam code
inline constexpr UINT WM_USER_COPY_NAME = WM_USER + 4119;          // 0x1417, wParam 0
inline constexpr UINT WM_USER_MENU_CHECK_CHANGED = WM_USER + 4120; // 0x1418, wParam box index
inline constexpr UINT WM_USER_SELECT_MENU = WM_USER + 4121;        // 0x1419, wParam menu number
inline constexpr UINT WM_USER_REDRAW_PREVIEW = WM_USER + 4122;     // 0x141A

inline constexpr LPARAM kEscapeKeyCode = 27; // lParam of WM_USER_ESCAPE

// ---- Notification codes carried in the high word of WM_COMMAND's wParam ----
inline constexpr int BN_CLICKED = 0;
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int EN_SETFOCUS = 0x0100;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int TCN_SELCHANGE = 0xFDD9; // low word of -551

// ---- Scroll codes carried in the low word of WM_VSCROLL / WM_HSCROLL's wParam ----
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;

// ---- Control ids shared by every template ----
inline constexpr int IDC_TAB = 1000;      // the tab control of a tabbed screen
inline constexpr int IDC_REGISTER = 1006; // "登録"
inline constexpr int IDC_BACK = 1007;     // "戻る"

constexpr WPARAM MAKEWPARAM(int low, int high) {
    return static_cast<WPARAM>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                               static_cast<std::uint32_t>(low & 0xFFFF));
}
constexpr int LOWORD(WPARAM w) { return static_cast<int>(w & 0xFFFF); }
constexpr int HIWORD(WPARAM w) { return static_cast<int>((w >> 16) & 0xFFFF); }
