// A program that meets the fault its argument names, as a program of a walk
// might, and reports it on its error output the way the libraries do: a
// failed assertion of the C library ("assert"), one of the standard
// library's own checks ("library-check"), an exception nobody catches
// ("uncaught") or terminate without one ("terminate"). Any other argument
// ends it well. Before the fault it writes an ordinary line.
//
// Its assertions hold in every build, and the standard library checks
// itself here whatever the build's flags.
#undef NDEBUG
#define _GLIBCXX_ASSERTIONS 1

#include <cassert>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::string fault = argc > 1 ? argv[1] : "";
    std::fputs("an ordinary line\n", stderr);
    std::fflush(stderr);
    const std::vector<int> values(static_cast<std::size_t>(argc));
    if (fault == "assert")
        assert(fault.empty());
    if (fault == "library-check")
        return values[static_cast<std::size_t>(argc) + fault.size()];
    if (fault == "uncaught")
        throw std::runtime_error("nobody catches this");
    if (fault == "terminate")
        std::terminate();
    return 0;
}
