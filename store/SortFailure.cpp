// The five sort failure lines.
#include "store/SortFailure.h"

namespace vc {

// Maps codes -1 to -4 to fixed lines; any other code, 0 included, gets the unidentified-error
// line.
std::string_view sortFailureMessage(int code) {
    switch (code) {
    case -1: return "Array unsuitable for sorting.";
    case -2: return "Not enough memory.";
    case -3: return "Insufficient workspace allocated.";
    case -4: return "Array bounds error.";
    default: return "Unidentified error in sorting.";
    }
}

}  // namespace vc
