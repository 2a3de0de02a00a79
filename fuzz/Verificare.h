#pragma once

#include <cstdio>
#include <cstdlib>

// A property the target checks on what the code under test returned: a broken
// one aborts, so the fuzzer records the input as a finding.
#define VERIFICA(conditie)                                                                        \
    do {                                                                                          \
        if (!(conditie)) {                                                                        \
            std::fprintf(stderr, "%s:%d: proprietate incalcata: %s\n", __FILE__, __LINE__, #conditie); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)
