// Test support: a serial line that keeps what is written to it, one entry a
// write, and has nothing to read.
#ifndef IOFSMTEST_WRITTENLINE_H
#define IOFSMTEST_WRITTENLINE_H

#include <cstdint>
#include <vector>

#include "Hw/IDDSCom.h"

namespace fsmtest {

class WrittenLine : public IDDSCom {
public:
    std::int32_t readTimeout(void*, std::int32_t, std::uint32_t) override { return 0; }
    std::int32_t readAvailable(void*, std::int32_t) override { return 0; }
    std::int32_t readByte() override { return -1; }
    std::int32_t writeTimeout(const void* bytes, std::int32_t count, std::uint32_t) override
    {
        write(bytes, count);
        return count;
    }
    void write(const void* bytes, std::int32_t count) override
    {
        const auto* data = static_cast<const std::uint8_t*>(bytes);
        frames.emplace_back(data, data + count);
    }
    // Every byte written, in order.
    std::vector<std::uint8_t> bytes() const
    {
        std::vector<std::uint8_t> all;
        for (const std::vector<std::uint8_t>& frame : frames) {
            all.insert(all.end(), frame.begin(), frame.end());
        }
        return all;
    }

    std::vector<std::vector<std::uint8_t>> frames;
};

} // namespace fsmtest

#endif
