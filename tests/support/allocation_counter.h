// Counts heap allocations in a test binary: linking allocation_counter.cpp replaces the global
// operator new for the whole binary, so give such a test a binary of its own.
#pragma once

namespace testing_support {

// Allocations made through operator new since the program started.
long Allocations();

}  // namespace testing_support
