// The entry point of the targets whose first input byte picks what the
// rest holds (fuzzPicked).
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    if (size == 0) {
        return 0;
    }
    fuzz::PickedInput input;
    input.pick = data[0];
    input.rest.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    input.data = data;
    input.size = size;
    fuzz::fuzzPicked(input);
    return 0;
}
