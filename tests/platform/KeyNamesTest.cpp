// Key names: every key the screens act on by the name the help gives it, the function keys
// in all four forms, control keys, typed characters, and "unknown" for the rest.
#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "platform/KeyNames.h"
#include "platform/TerminalKeys.h"

namespace vc {
namespace {

TEST(KeyNames, TheKeysOfTheKeyTable) {
    const std::pair<int, const char*> cases[] = {
        {keys::F1, "F1"},           {keys::Home, "Home"},       {keys::Up, "Up"},
        {keys::PageUp, "PgUp"},     {keys::Left, "Left"},       {keys::Right, "Right"},
        {keys::End, "End"},         {keys::Down, "Down"},       {keys::PageDown, "PgDn"},
        {keys::Ins, "Ins"},         {keys::Del, "Del"},         {keys::CtrlF10, "Ctrl+F10"},
        {keys::AltF5, "Alt+F5"},    {keys::CtrlLeft, "Ctrl+Left"}, {keys::CtrlRight, "Ctrl+Right"},
        {keys::Backspace, "Backspace"}, {keys::Tab, "Tab"},     {keys::Enter, "Enter"},
        {keys::Esc, "Esc"},         {' ', "Space"},             {'a', "a"},
        {'0', "0"},                 {130, "\x82"},              {255, "\xFF"},
        {1, "Ctrl-A"},              {12, "Ctrl-L"},             {26, "Ctrl-Z"},
        {keys::MouseClick, "Mouse click"}, {keys::MouseDoubleClick, "Mouse double click"},
    };
    for (auto [code, name] : cases) EXPECT_EQ(keyName(code), name) << std::hex << code;
}

TEST(KeyNames, FunctionKeysInAllFourForms) {
    // Each form's F1 and F10 by their scan codes, then F11 and F12.
    const std::pair<int, const char*> cases[] = {
        {0x3B, "F1"},        {0x44, "F10"},       {0x54, "Shift+F1"},  {0x5D, "Shift+F10"},
        {0x5E, "Ctrl+F1"},   {0x67, "Ctrl+F10"},  {0x68, "Alt+F1"},    {0x71, "Alt+F10"},
        {0x85, "F11"},       {0x86, "F12"},       {0x87, "Shift+F11"}, {0x88, "Shift+F12"},
        {0x89, "Ctrl+F11"},  {0x8A, "Ctrl+F12"},  {0x8B, "Alt+F11"},   {0x8C, "Alt+F12"},
    };
    for (auto [scanCode, name] : cases) EXPECT_EQ(keyName(scanCode * 256), name) << std::hex << scanCode;
    // Every function key the terminal backend can deliver has a name of that form.
    for (int n = 1; n <= 60; ++n)
        if (int code = dosFunctionKey(n)) {
            EXPECT_NE(keyName(code), "unknown") << "terminfo F" << n;
        }
}

TEST(KeyNames, CodesNoKeyGivesAreUnknown) {
    for (int code : {0, -1, 0x4A00, 0x8D00, 0x3B01, 0x10000, 0x0100}) EXPECT_EQ(keyName(code), "unknown") << code;
}

}  // namespace
}  // namespace vc
