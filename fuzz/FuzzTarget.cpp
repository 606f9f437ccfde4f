// One libFuzzer target: hands every input to the check named at build time (RODADIVA_FUZZ_CHECK) and
// turns a broken invariant into a crash that libFuzzer records.
#include "FuzzChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        fuzzchecks::RODADIVA_FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const fuzzchecks::InvariantBroken& broken) {
        std::fprintf(stderr, "invariant broken: %s\n", broken.what());
        std::abort();
    }
    return 0;
}
