// The forms a FormStore makes in one pass against the functions of NameKeys, each made on its
// own, on random texts of the letters, marks and digits that decide them (PH, numerals, blanks,
// brackets, quotes, bytes of 128 and up, trailing blanks), and on the edges of its blocks.
#include "similar/NameForms.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "similar/NameKeys.h"

namespace vc {
namespace {

std::vector<std::string> wordsOf(const NameForms& forms) {
    std::vector<std::string> words;
    for (std::string_view word : forms.words()) words.emplace_back(word);
    return words;
}

void expectTheFormsOf(const NameForms& forms, const std::string& text, std::uint8_t kinds) {
    const std::string letters = lettersAndDigits(text);
    EXPECT_EQ(forms.key(), nameKey(text)) << text;
    EXPECT_EQ(forms.spelling(), spellingOf(text)) << text;
    EXPECT_EQ(forms.numbers(), numbersOf(text)) << text;
    EXPECT_EQ(forms.letters(), lettersAndDigits(spellingOf(text))) << text;
    EXPECT_EQ(forms.hasLetters(), !letters.empty()) << text;
    const std::vector<std::string> words = wordKeysOf(text);
    EXPECT_EQ(wordsOf(forms), words.size() >= 2 ? words : std::vector<std::string>{}) << text;
    EXPECT_EQ(forms.fieldKinds, kinds) << text;
}

TEST(FormStore, MakesTheFormsThatEachFunctionMakesOnItsOwn) {
    const std::string alphabet = "PpHhIiVvXxAaF09 _-.,'?()[]\"<>{}&\x81\xE9";
    std::mt19937 random(11);
    std::vector<std::string> texts{"", " ", "  ", "VII", "vii", "Vii", "I", "II ", "Charles_II", "Louis 14", "St. John",
                                   "Ralph", "P-H", "PPHH", "(Lady)", "\"Bud\" Smith", "Elizabeth(?)", "Xavier Vi", "1st 22nd",
                                   "a I", "--", "?", "M\x81ller", "Mary Ann-Smith  "};
    for (int i = 0; i < 20000; ++i) {
        std::string text(random() % 12, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        if (random() % 4 == 0) text += "  ";
        texts.push_back(text);
    }
    FormStore store;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i % 7 == 3) store.addNone();
        store.add(texts[i], static_cast<std::uint8_t>(i % 8));
    }
    std::size_t at = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i % 7 == 3) {
            const NameForms none = store[at++];
            EXPECT_TRUE(none.key().empty() && none.spelling().empty() && !none.hasLetters());
        }
        expectTheFormsOf(store[at++], texts[i], static_cast<std::uint8_t>(i % 8));
    }
    EXPECT_EQ(store.size(), at);
}

// Forms of every length until they fill several blocks, so that some end a block to the byte
// and the next starts a new one; a store of no names but names with no forms.
TEST(FormStore, KeepsFormsWholeAcrossTheEndsOfItsBlocks) {
    FormStore store;
    std::vector<std::string> texts;
    for (int i = 0; texts.size() < 12000; ++i) texts.push_back(std::string(static_cast<std::size_t>(1 + i % 40), 'A') + " B" + std::to_string(i));
    for (const std::string& text : texts) store.add(text, 1);
    for (std::size_t i = 0; i < texts.size(); ++i) expectTheFormsOf(store[i], texts[i], 1);
    FormStore empty;
    empty.addNone();
    EXPECT_TRUE(empty[0].key().empty());
    EXPECT_FALSE(empty[0].hasLetters());
}

}  // namespace
}  // namespace vc
