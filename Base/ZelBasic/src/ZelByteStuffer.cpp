#include "ZelBasic/ZelByteStuffer.h"

#include "ZelBasic/DebugInfo.h"

std::int32_t ZelByteStuffer::encode(const unsigned char* source, std::int32_t sourceLength,
                                    unsigned char* destination, std::int32_t destinationSize)
{
    if (sourceLength < 0 || (source == nullptr && sourceLength > 0) || destination == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return -1;
    }
    std::int64_t needed = 2;
    for (std::int32_t i = 0; i < sourceLength; ++i) {
        needed += needsEscape(source[i]) ? 2 : 1;
    }
    if (needed > destinationSize) {
        return -1;
    }
    std::int32_t n = 0;
    destination[n++] = startByte;
    for (std::int32_t i = 0; i < sourceLength; ++i) {
        if (needsEscape(source[i])) {
            destination[n++] = escapeByte;
        }
        destination[n++] = source[i];
    }
    destination[n++] = endByte;
    return n;
}

std::int32_t ZelByteStuffer::decode(const unsigned char* frame, std::int32_t frameLength, unsigned char* destination,
                                    std::int32_t destinationSize, const unsigned char*& end)
{
    if (frameLength == 0) {
        return 0;
    }
    if (frame == nullptr || frameLength < 0 || frame[0] != startByte) {
        DebugInfo::reportAssert("ZelByteStuffer.cpp", 100);
        return -1;
    }
    std::int32_t count = 0;
    for (std::int32_t i = 1; i < frameLength; ++i) {
        unsigned char b = frame[i];
        if (b == endByte) {
            end = frame + i + 1;
            return count;
        }
        if (b == escapeByte) {
            if (++i >= frameLength) {
                return 0;
            }
            b = frame[i];
        }
        if (destination == nullptr || count >= destinationSize) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, destinationSize);
            return -1;
        }
        destination[count++] = b;
    }
    return 0;
}
