// An in-memory stream for the IREDES tests.
#ifndef IREDES_TESTS_IREDESTESTSUPPORT_H
#define IREDES_TESTS_IREDESTESTSUPPORT_H

#include <algorithm>
#include <cstring>
#include <string>

#include "ZelBasic/ZelTextSink.h"

namespace iredestest {

// Reads from input, writes to output.
class MemoryText : public ZelTextSink {
public:
    using ZelTextSink::writeLine;

    explicit MemoryText(std::string text = std::string()) : input(std::move(text)) {}

    // Answers the number of bytes, not of items as fwrite does: 2 items of 4 bytes give 8.
    std::int32_t write(const void* data, std::int32_t itemSize, std::int32_t itemCount) override
    {
        output.append(static_cast<const char*>(data), static_cast<std::size_t>(itemSize * itemCount));
        return itemSize * itemCount;
    }
    std::int32_t read(void* buffer, std::int32_t itemSize, std::int32_t itemCount) override
    {
        // A request beyond the end is cut to what is left, and a dry input gives 0. Position
        // advances only by the bytes copied, so reading never carries it past the end and the
        // subtraction cannot wrap.
        const std::size_t n = std::min(input.size() - position, static_cast<std::size_t>(itemSize * itemCount));
        std::memcpy(buffer, input.data() + position, n);
        position += n;
        return static_cast<std::int32_t>(n);
    }
    bool writeLine(const char*, bool) override { return false; }
    bool writeChar(char c) override
    {
        output.push_back(c);
        return true;
    }

    // Written bytes never become readable here; to read them back, pass output to a new object.
    std::string input;
    std::size_t position = 0;
    std::string output;
};

} // namespace iredestest

#endif
