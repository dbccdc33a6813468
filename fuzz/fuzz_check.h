#pragma once
// What a fuzz target checks: a condition that must hold for any input. One
// that does not ends the run with its file and line, which libFuzzer takes
// for a crash and keeps the input of.

#include <cstdio>
#include <cstdlib>

namespace zv::fuzz {

[[noreturn]] inline void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: %s does not hold\n", file, line, what);
    std::abort();
}

} // namespace zv::fuzz

#define ZV_CHECK(cond)                                                                             \
    do {                                                                                           \
        if (!(cond)) ::zv::fuzz::fail(#cond, __FILE__, __LINE__);                                  \
    } while (false)
#define ZV_FAIL(what) ::zv::fuzz::fail(what, __FILE__, __LINE__)
