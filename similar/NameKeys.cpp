// foldedName and nameKey.
#include "similar/NameKeys.h"

#include "platform/AsciiLetters.h"

namespace vc {

std::string foldedName(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    return upperAscii(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::string nameKey(std::string_view text) {
    const std::string folded = foldedName(text);
    std::string key;
    for (char c : folded) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 128 || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')) key.push_back(c);
    }
    if (key.empty()) return folded;
    // PH sounds as F in every name it is written in: Ralph and Ralf, Philips and Filips.
    for (std::size_t at = key.find("PH"); at != std::string::npos; at = key.find("PH", at)) key.replace(at, 2, "F");
    return key;
}

}  // namespace vc
