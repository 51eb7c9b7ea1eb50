#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the run with the broken invariant named, so libFuzzer records the input as a crash. assert() would
// vanish in a release build; this never does.
#define TAMVESIO_FUZZ_CHECK(condition, what)                                                                  \
    do {                                                                                                      \
        if (!(condition)) {                                                                                   \
            std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", __FILE__, __LINE__, what, #condition); \
            std::abort();                                                                                     \
        }                                                                                                     \
    } while (false)
