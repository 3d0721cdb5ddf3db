// The connection file of the simulated serial lines: pairs of line ends.
#include <cstddef>
#include <cstdint>

#include "ConnectionFile.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::writeScratchFile("connections.txt", data, size);
    const pellan::ConnectionFile file = pellan::ConnectionFile::read(path);
    if (file.valid && file.pairs.empty() && !file.error.empty()) {
        __builtin_trap();  // a file taken as valid carries no error
    }
    return 0;
}
