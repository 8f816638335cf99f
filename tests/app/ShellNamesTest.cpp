// Names on the shell: --list and --check write each name in the locale's character set, the
// code page 437 letters as that set writes them, and every control byte and the backslash as
// \xHH. Run through the real binary in a UTF-8 locale, the C locale and an 8-bit locale.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <clocale>
#include <cstdio>
#include <filesystem>

#include "platform/ShellText.h"
#include "tests/support/PafFixture.h"

namespace vc::test {
namespace {

// The output of a shell command.
std::string outputOf(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
    ::pclose(pipe);
    return text;
}

struct NameCase {
    const char* what;
    std::string bytes;     // the name in NAME2.DAT
    std::string utf8;      // as --list writes it in C.UTF-8
    std::string c;         // in the C locale
    std::string latin1;    // in an ISO-8859-1 locale
};

const NameCase kNames[] = {
    {"u_umlaut", "M\x81ller", "M\xC3\xBCller", "M\\x81ller", "M\xFCller"},
    {"cent_sign", "A\x9B" "B", "A\xC2\xA2" "B", "A\\x9BB", "A\xA2" "B"},
    {"sharp_s", "Stra\xE1" "e", "Stra\xC3\x9F" "e", "Stra\\xE1e", "Stra\xDF" "e"},
    {"box_line", "A\xB3" "B", "A\xE2\x94\x82" "B", "A\\xB3B", "A\\xB3B"},  // no line in Latin-1
    {"peseta", "P\x9E", "P\xE2\x82\xA7", "P\\x9E", "P\\x9E"},
    {"escape", "A\x1B[2J", "A\\x1B[2J", "A\\x1B[2J", "A\\x1B[2J"},
    {"delete_and_tab", "A\x7F\tB", "A\\x7F\\x09B", "A\\x7F\\x09B", "A\\x7F\\x09B"},
    {"backslash", "A\\B", "A\\x5CB", "A\\x5CB", "A\\x5CB"},
};

// An ISO-8859-1 locale built for the test, or empty when the system cannot build one.
std::string latin1LocalePath(const TempDir& where) {
    const std::string path = where.file("locales");
    std::filesystem::create_directory(path);
    const std::string command =
        "localedef -f ISO-8859-1 -i en_US '" + path + "/en_US.ISO-8859-1' >/dev/null 2>&1 && echo built";
    return outputOf(command) == "built\n" ? path : std::string();
}

class ShellNames : public testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> names = {"Name"};
        for (const NameCase& c : kNames) names.push_back(c.bytes);
        writeDatabase(dir, names, {}, {});
    }

    // The name column of --list in the environment env, by the name's number.
    std::map<int, std::string> listed(const std::string& env) {
        const std::string text = outputOf(env + " '" VELLUMCRAFT_BINARY "' --list '" + dir.path().string() + "'");
        std::map<int, std::string> names;
        std::size_t at = text.find('\n') + 1;  // past the heading
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            const std::size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
            names[std::stoi(line.substr(0, tab1))] = line.substr(tab2 + 1);
            at = end + 1;
        }
        return names;
    }

    void expectAll(const std::string& env, std::string NameCase::*expected) {
        const std::map<int, std::string> names = listed(env);
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            const auto it = names.find(static_cast<int>(i) + 2);
            ASSERT_NE(it, names.end()) << kNames[i].what;
            EXPECT_EQ(it->second, kNames[i].*expected) << kNames[i].what << " in " << env;
        }
    }

    TempDir dir;
};

TEST_F(ShellNames, InAUtf8LocaleTheLettersGoOutAsUtf8) { expectAll("LC_ALL=C.UTF-8", &NameCase::utf8); }

TEST_F(ShellNames, InTheCLocaleEveryByteAbove127IsEscaped) { expectAll("LC_ALL=C", &NameCase::c); }

TEST_F(ShellNames, InAnEightBitLocaleItsOwnLettersGoOutInItsSet) {
    TempDir locales;
    const std::string path = latin1LocalePath(locales);
    if (path.empty()) GTEST_SKIP() << "localedef cannot build an ISO-8859-1 locale here (package locales)";
    expectAll("LOCPATH='" + path + "' LC_ALL=en_US.ISO-8859-1", &NameCase::latin1);
}

// --check names names in its problems and notes by the same function.
TEST_F(ShellNames, CheckWritesTheNamesOfItsNotesTheSameWay) {
    TempDir other;
    writeDatabase(other, {"Name", "M\x81LLER", "m\x81ller"}, {}, {});
    const std::string text =
        outputOf("LC_ALL=C.UTF-8 '" VELLUMCRAFT_BINARY "' --check '" + other.path().string() + "' 2>&1");
    EXPECT_NE(text.find("M\xC3\xBCLLER"), std::string::npos) << text;
    EXPECT_EQ(text.find("\x81"), std::string::npos) << text;
}

// The function itself, in the locale the test sets, for every byte: never a control byte out.
TEST(ShellText, NoByteOfAnyNameGoesOutAsAControl) {
    for (const char* locale : {"C.UTF-8", "C"}) {
        const std::string saved = std::setlocale(LC_CTYPE, nullptr);
        ASSERT_NE(std::setlocale(LC_CTYPE, locale), nullptr) << locale;
        for (int byte = 0; byte < 256; ++byte) {
            const std::string out = shellText(std::string(1, static_cast<char>(byte)));
            for (unsigned char c : out) {
                EXPECT_FALSE(c < 0x20 || c == 0x7F) << locale << " byte " << byte;
                // In UTF-8, bytes 0x80-0x9F occur only inside a sequence; alone they are C1.
                if (out.size() == 1) {
                    EXPECT_FALSE(c >= 0x80 && c <= 0x9F) << locale << " byte " << byte;
                }
            }
            if (byte == '\\' || byte < 0x20 || byte == 0x7F) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                EXPECT_EQ(out, hex) << locale;
            }
        }
        std::setlocale(LC_CTYPE, saved.c_str());
    }
}

}  // namespace
}  // namespace vc::test
