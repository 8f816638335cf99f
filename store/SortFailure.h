// The lines that report a failed sort of the name table, by the sort's result code.
#pragma once

#include <string_view>

namespace vc {

std::string_view sortFailureMessage(int code);

}  // namespace vc
