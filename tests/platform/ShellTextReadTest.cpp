// Names read back from the shell: every byte that shellText writes reads back as itself in
// a UTF-8 locale and in the C locale, and text that no listing writes is refused with why.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/ShellText.h"

namespace vc {
namespace {

// Sets LC_CTYPE for one test and puts the previous one back.
class LocaleScope {
public:
    explicit LocaleScope(const char* name) : previous_(std::setlocale(LC_CTYPE, nullptr)) {
        ok_ = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~LocaleScope() { std::setlocale(LC_CTYPE, previous_.c_str()); }
    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_ = false;
};

void expectEveryByteReadsBack() {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string stored = "A" + std::string(1, static_cast<char>(byte)) + "z";
        std::string back;
        EXPECT_EQ(readShellText(shellText(stored), back), "") << "byte " << byte;
        EXPECT_EQ(back, stored) << "byte " << byte << " written as " << shellText(stored);
    }
}

TEST(ShellTextRead, EveryByteReadsBackInUtf8) {
    LocaleScope locale("C.UTF-8");
    if (!locale.ok()) GTEST_SKIP() << "no C.UTF-8 locale here";
    expectEveryByteReadsBack();
}

TEST(ShellTextRead, EveryByteReadsBackInTheCLocale) {
    LocaleScope locale("C");
    expectEveryByteReadsBack();
}

TEST(ShellTextRead, EscapesInEitherCaseAndLettersOfTheLocale) {
    LocaleScope locale("C.UTF-8");
    if (!locale.ok()) GTEST_SKIP() << "no C.UTF-8 locale here";
    const struct {
        std::string text;
        std::string stored;
    } cases[] = {
        {"M\xC3\xBCller", "M\x81ller"},      // ü typed in UTF-8 is the byte 0x81
        {"M\\x81ller", "M\x81ller"},         // as the C locale writes it
        {"M\\xfcller", "M\xFCller"},         // lower-case hex digits
        {"A\\x5CB", "A\\B"},                 // the backslash itself
        {"Stra\xC3\x9F" "e", "Stra\xE1" "e"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string back;
        EXPECT_EQ(readShellText(c.text, back), "") << c.text;
        EXPECT_EQ(back, c.stored) << c.text;
    }
}

TEST(ShellTextRead, TextNoListingWritesIsRefused) {
    LocaleScope locale("C.UTF-8");
    if (!locale.ok()) GTEST_SKIP() << "no C.UTF-8 locale here";
    const struct {
        std::string text;
        std::string reasonHas;
    } cases[] = {
        {"A\\B", "backslash"},                 // a bare backslash
        {"A\\x4", "backslash"},                // an escape cut short
        {"A\\xG1", "backslash"},               // no hex digit
        {"A\tB", "control"},                   // a raw tab
        {"A\x1B[2J", "control"},
        {"A\xC3", "no character"},             // a UTF-8 sequence cut short
        {"A\xFF" "B", "no character"},         // no UTF-8 at all
        {"A\xE2\x82\xAC", "code page 437"},    // the euro sign: no such byte
        {"A\xE2\x98\xBA", "code page 437"},    // a control byte's glyph: never written so
    };
    for (const auto& c : cases) {
        std::string back;
        const std::string why = readShellText(c.text, back);
        EXPECT_NE(why.find(c.reasonHas), std::string::npos) << c.text << ": " << why;
    }
}

TEST(ShellTextRead, TheCLocaleRefusesBytesAbove127) {
    LocaleScope locale("C");
    std::string back;
    EXPECT_NE(readShellText("M\xFCller", back), "");
}

}  // namespace
}  // namespace vc
