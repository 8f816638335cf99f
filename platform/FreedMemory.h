// Gives the pages of memory the program has freed back to the system where the C library
// can, so that a later phase does not grow the heap around the holes a large step left.
#pragma once

namespace vc {

void returnFreedMemory();

}  // namespace vc
