// The key codes of the keyboard as the console delivers them and the screens compare them:
// a character code 1 to 255, or 256 x the scan code of an extended key.
#pragma once

namespace vc::keys {

constexpr int None = 0;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Esc = 27;
constexpr int F1 = 0x3B00;
constexpr int F3 = 0x3D00;
constexpr int F4 = 0x3E00;
constexpr int F5 = 0x3F00;
constexpr int F6 = 0x4000;
constexpr int F10 = 0x4400;
constexpr int Home = 0x4700;
constexpr int Up = 0x4800;
constexpr int PageUp = 0x4900;
constexpr int Left = 0x4B00;
constexpr int Right = 0x4D00;
constexpr int End = 0x4F00;
constexpr int Down = 0x5000;
constexpr int PageDown = 0x5100;
constexpr int Ins = 0x5200;
constexpr int Del = 0x5300;
constexpr int CtrlF10 = 0x6700;
constexpr int AltF5 = 0x6C00;
constexpr int CtrlLeft = 0x7300;
constexpr int CtrlRight = 0x7400;
// The mouse's left button, where the terminal reports a mouse; Console::mousePlace() says
// where. The wheel arrives as PageUp and PageDown. The scan codes are those of Num Lock and
// Scroll Lock, which never come as keys.
constexpr int MouseClick = 0x4500;
constexpr int MouseDoubleClick = 0x4600;

constexpr bool isMouse(int code) { return code == MouseClick || code == MouseDoubleClick; }

}  // namespace vc::keys
