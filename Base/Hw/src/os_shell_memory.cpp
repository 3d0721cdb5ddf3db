/*
 * Fills a memory status with 32-bit byte counts from sysinfo, taking the available memory from
 * /proc/meminfo where it can. Sums and the load are worked out in wide integers and only the
 * results are capped. If sysinfo fails, the status comes back in its default state.
 */
#include <sys/sysinfo.h>

#include <cstdio>
#include <cstring>

#include "Hw/os_shell_system.h"

namespace {

// 8 GiB becomes 0xFFFFFFFF here, where a plain cast would give 0.
std::uint32_t saturate(unsigned long long bytes)
{
    return bytes > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(bytes);
}

// MemAvailable of /proc/meminfo in bytes; false when it is not there.
bool availableMemory(unsigned long long& bytes)
{
    std::FILE* file = std::fopen("/proc/meminfo", "r");
    if (file == nullptr) {
        return false;
    }
    char line[128];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, file) != nullptr) {
        unsigned long long kib = 0;
        if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) {
            bytes = kib * 1024ull;
            found = true;
        }
    }
    std::fclose(file);
    return found;
}

} // namespace

OSH_MemoryStatus& OSH_getMemoryStatus(OSH_MemoryStatus& status)
{
    status = OSH_MemoryStatus{};
    struct sysinfo info{};
    if (sysinfo(&info) != 0) {
        return status;
    }
    const unsigned long long unit = info.mem_unit;
    const unsigned long long total = info.totalram * unit;
    // This estimate stands when /proc/meminfo has no MemAvailable, as availableMemory then leaves
    // its argument untouched.
    unsigned long long available = (info.freeram + info.bufferram) * unit;
    availableMemory(available);
    const unsigned long long swapTotal = info.totalswap * unit;
    const unsigned long long swapFree = info.freeswap * unit;
    status.totalPhysical = saturate(total);
    status.availablePhysical = saturate(available);
    status.totalVirtual = saturate(total + swapTotal);
    status.availableVirtual = saturate(available + swapFree);
    // Uses the uncapped values: 16 GiB total with 4 GiB available gives 75.
    status.memoryLoad = total == 0 ? 0 : static_cast<std::uint32_t>((total - available) * 100ull / total);
    status.totalPhysicalAgain = status.totalPhysical;
    status.availablePhysicalAgain = status.availablePhysical;
    return status;
}
