// The NV-RAM file as a start finds it: the bytes of three banks of 1 KiB
// (the last one the write journal), checked as a start checks them, and,
// when the check finds nothing wrong, taken up as a start takes them: the
// journal's finished write replayed, then items laid out over what the
// banks hold, read and written. A journal the check passes never makes the
// replay reach outside the banks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "Hw/NvRam.h"
#include "ZelBasic/BufferMemoryDevice.h"

namespace {

constexpr std::int32_t kBanks = 3;
constexpr std::int32_t kBankBytes = 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    std::vector<unsigned char> bytes(static_cast<std::size_t>(kBanks) * kBankBytes);
    std::copy(data, data + std::min(size, bytes.size()), bytes.begin());
    zel::memory::BufferMemoryDevice device(kBanks, kBankBytes, bytes.data());
    if (!NvRam::journalFault(device).empty()) {
        return 0;
    }
    NvRam nvRam(&device);
    unsigned char item[64] = {};
    for (std::int32_t elementSize : {4, 14, 33, 64}) {
        const std::int32_t index = nvRam.allocate(elementSize, 1, nullptr);
        if (index < 0) {
            continue;
        }
        nvRam.read(index, item);
        item[0] ^= 0x5A;
        nvRam.write(index, item);
    }
    nvRam.flush();
    return 0;
}
