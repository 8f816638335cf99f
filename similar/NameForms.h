// The forms of a name that the similar-name grouping compares (its key, spelling, numbers and
// the keys of its words, as NameKeys makes them), made in one pass over its text and kept with
// those of many names in a few large blocks: a list of many names holds a small entry for each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

// The forms of one name, where a FormStore keeps them.
class NameForms {
public:
    std::string_view key() const { return key_; }            // nameKey
    std::string_view spelling() const { return spelling_; }  // spellingOf
    std::string_view numbers() const { return numbers_; }    // numbersOf
    // lettersAndDigits, which are the letters and digits of the spelling.
    std::string letters() const;
    bool hasLetters() const { return hasLetters_; }
    // wordKeysOf for a name of two words or more, none for a name of one: the rule compares
    // the words of two names only then.
    std::vector<std::string_view> words() const;
    std::uint8_t fieldKinds = 0;

private:
    friend class FormStore;
    std::string_view key_, spelling_, numbers_, words_;  // words_: each word's key after a 0 byte
    bool hasLetters_ = false;
};

class FormStore {
public:
    // Names are far shorter: a longer text is taken as its first kLongestText bytes, which
    // keeps every form within a block and its length within 16 bits.
    static constexpr std::size_t kLongestText = 4096;

    // The forms of text, used in the kinds of field fieldKinds, as the next name's.
    void add(std::string_view text, std::uint8_t fieldKinds);
    // No forms (no key, no letters) as the next name's: a name never compared.
    void addNone();
    NameForms operator[](std::size_t name) const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint16_t block = 0, offset = 0;
        std::uint16_t keyLength = 0, spellingLength = 0, numbersLength = 0, wordsLength = 0;
        std::uint8_t flags = 0;  // kHasLetters, kSpellingIsKey
        std::uint8_t fieldKinds = 0;
    };
    static constexpr std::size_t kBlock = 64 * 1024;
    static constexpr std::uint8_t kHasLetters = 1, kSpellingIsKey = 2;

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<char[]>> blocks_;  // the packed forms, none across two blocks
    std::size_t used_ = kBlock;                     // of the last block
    std::string scratch_;                           // the forms of one name as they are made
};

}  // namespace vc
