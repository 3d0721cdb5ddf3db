// Gzip decompression: the input as a gzip file expanded into a plain file.
// What expands is compressed again and expands back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzSupport.h"
#include "ZelBasic/GZipLib.h"

namespace {

std::string readGzipFuzzFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    const std::string source = fuzz::writeScratchFile("input.gz", data, size);
    const std::string plain = fuzz::scratchFolder() + "/plain";
    const std::string again = fuzz::scratchFolder() + "/again.gz";
    const std::string back = fuzz::scratchFolder() + "/back";
    GZipLib gzip;
    if (!gzip.decompressFile(source.c_str(), plain.c_str())) {
        return 0;
    }
    if (!gzip.compressFile(plain.c_str(), again.c_str(), 1 + static_cast<int>(size % 9)) ||
        !gzip.decompressFile(again.c_str(), back.c_str()) || readGzipFuzzFile(plain) != readGzipFuzzFile(back)) {
        std::abort();
    }
    return 0;
}
