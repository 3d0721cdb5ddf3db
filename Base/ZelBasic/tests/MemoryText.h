#ifndef ZELBASIC_TESTS_MEMORYTEXT_H
#define ZELBASIC_TESTS_MEMORYTEXT_H

#include <cstdint>
#include <cstring>
#include <vector>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"
#include "ZelBasic/ZelTextSink.h"

namespace texttest {

// Implements only what ZelText requires, each answering false, so every
// default shows.
class MinimalText : public ZelTextSink {
public:
    using ZelTextSink::writeLine;
    bool writeLine(const ZelString&, bool) override { return false; }
    bool writeLine(const char*, bool) override { return false; }
    bool writeChar(char) override { return false; }
};

// A byte stream in memory: write appends, read takes the bytes asked for
// from the position on. When fewer are left, a read takes what is left
// (Partial) or nothing (WholeOnly).
class MemoryText : public MinimalText {
public:
    enum class ShortRead { Partial, WholeOnly };

    explicit MemoryText(ShortRead shortRead = ShortRead::Partial) : m_shortRead(shortRead) {}

    std::int32_t write(const void* data, std::int32_t itemSize, std::int32_t itemCount) override
    {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), p, p + itemSize * itemCount);
        return itemSize * itemCount;
    }
    std::int32_t read(void* buffer, std::int32_t itemSize, std::int32_t itemCount) override
    {
        std::int32_t n = itemSize * itemCount;
        const std::int32_t left = static_cast<std::int32_t>(bytes.size()) - position;
        if (n > left) {
            if (m_shortRead == ShortRead::WholeOnly) {
                return 0;
            }
            n = left < 0 ? 0 : left;
        }
        std::memcpy(buffer, bytes.data() + position, static_cast<std::size_t>(n));
        position += n;
        return n;
    }

    std::vector<unsigned char> bytes;
    std::int32_t position = 0;

private:
    ShortRead m_shortRead;
};

} // namespace texttest

#endif
