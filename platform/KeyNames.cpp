// Key names: the extended keys by their scan codes, the control keys, typed characters.
#include "platform/KeyNames.h"

#include "platform/KeyCodes.h"

namespace vc {

namespace {

struct NamedScanCode {
    int scanCode;
    const char* name;
};

constexpr NamedScanCode kEditingKeys[] = {
    {0x47, "Home"}, {0x48, "Up"},   {0x49, "PgUp"}, {0x4B, "Left"},      {0x4D, "Right"},
    {0x4F, "End"},  {0x50, "Down"}, {0x51, "PgDn"}, {0x52, "Ins"},       {0x53, "Del"},
    {0x73, "Ctrl+Left"}, {0x74, "Ctrl+Right"}, {keys::MouseClick >> 8, "Mouse click"},
    {keys::MouseDoubleClick >> 8, "Mouse double click"},
};

// The function keys: F1-F10 and their Shift, Ctrl and Alt forms in four runs of ten scan
// codes, and F11 and F12 in the same four forms after them.
std::string functionKeyName(int scanCode) {
    static const char* const kModifiers[] = {"", "Shift+", "Ctrl+", "Alt+"};
    static const int kRunStarts[] = {0x3B, 0x54, 0x5E, 0x68};
    for (int m = 0; m < 4; ++m)
        if (scanCode >= kRunStarts[m] && scanCode < kRunStarts[m] + 10)
            return std::string(kModifiers[m]) + "F" + std::to_string(scanCode - kRunStarts[m] + 1);
    if (scanCode >= 0x85 && scanCode <= 0x8C) {
        int index = scanCode - 0x85;
        return std::string(kModifiers[index / 2]) + "F" + std::to_string(11 + index % 2);
    }
    return {};
}

}  // namespace

std::string keyName(int code) {
    switch (code) {
        case keys::Backspace: return "Backspace";
        case keys::Tab: return "Tab";
        case keys::Enter: return "Enter";
        case keys::Esc: return "Esc";
        case ' ': return "Space";
        default: break;
    }
    if (code >= 1 && code < 32) return std::string("Ctrl-") + static_cast<char>('@' + code);
    if (code > 32 && code < 256) return std::string(1, static_cast<char>(code));
    if (code < 256 || code > 0xFFFF || (code & 0xFF) != 0) return "unknown";
    int scanCode = code >> 8;
    for (const NamedScanCode& key : kEditingKeys)
        if (key.scanCode == scanCode) return key.name;
    std::string name = functionKeyName(scanCode);
    return name.empty() ? "unknown" : name;
}

}  // namespace vc
