// Test helper: a ZelText over bytes in memory, for the stream forms of the
// serializations. Reads take from the bytes written before, from the start.
#ifndef ZELGENERAL_TESTS_DATABASE_BYTESTREAM_H
#define ZELGENERAL_TESTS_DATABASE_BYTESTREAM_H

#include <algorithm>
#include <cstring>
#include <string>

#include "ZelBasic/ZelTextSink.h"

class ByteStream : public ZelTextSink {
public:
    using ZelTextSink::writeLine;

    std::int32_t write(const void* data, std::int32_t itemSize, std::int32_t itemCount) override
    {
        bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(itemSize) * itemCount);
        return itemSize * itemCount;
    }
    std::int32_t read(void* buffer, std::int32_t itemSize, std::int32_t itemCount) override
    {
        const std::size_t n = std::min(bytes.size() - position, static_cast<std::size_t>(itemSize) * itemCount);
        std::memcpy(buffer, bytes.data() + position, n);
        position += n;
        return static_cast<std::int32_t>(n);
    }
    bool writeLine(const char*, bool) override { return false; }
    bool writeChar(char) override { return false; }

    std::string bytes;
    std::size_t position = 0;
};

#endif
