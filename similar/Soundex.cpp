// American Soundex: adjacent letters of one class are coded once, H and W do not separate
// them, the vowels and Y do; the code is padded with zeros or cut to three digits.
#include "similar/Soundex.h"

namespace vc {

int soundexClass(char letter) {
    switch (letter) {
        case 'B': case 'F': case 'P': case 'V': return 1;
        case 'C': case 'G': case 'J': case 'K': case 'Q': case 'S': case 'X': case 'Z': return 2;
        case 'D': case 'T': return 3;
        case 'L': return 4;
        case 'M': case 'N': return 5;
        case 'R': return 6;
        case 'A': case 'E': case 'I': case 'O': case 'U': case 'Y': case 'H': case 'W': return 0;
        default: return -1;
    }
}

std::string soundex(std::string_view key) {
    std::string code;
    int last = -1;  // the class of the letter before, for the rule of adjacent letters
    for (char c : key) {
        const int cls = soundexClass(c);
        if (cls < 0) continue;
        if (code.empty()) {
            code.push_back(c);
            last = cls;
            continue;
        }
        if (cls == 0) {
            if (c != 'H' && c != 'W') last = 0;  // a vowel separates, H and W do not
            continue;
        }
        if (cls != last) {
            code.push_back(static_cast<char>('0' + cls));
            if (code.size() == 4) return code;
        }
        last = cls;
    }
    if (!code.empty()) code.resize(4, '0');
    return code;
}

bool soundexAgrees(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    return a.substr(1) == b.substr(1) && soundexClass(a[0]) > 0 && soundexClass(a[0]) == soundexClass(b[0]);
}

}  // namespace vc
