#pragma once

#include <cstddef>

// The chart painter takes its per-paint arrays from the C heap through these
// two pointers, so that a test can stand in for an exhausted heap. They point
// to std::malloc and std::free.
extern void *(*chartAllocate)(std::size_t size);
extern void (*chartRelease)(void *block);
