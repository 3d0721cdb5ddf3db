#include "ZelBasic/ZelDateTime.h"
#include "DecimalToken.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Tokenizer.h"
#include "ZelBasic/ZelText.h"

namespace {

const std::int64_t kSecondsPerDay = 86400;

std::int32_t referenceSeconds()
{
    return static_cast<std::int32_t>(ZelSystemTime(1984, 1, 1).toTime());
}


} // namespace

ZelDateTime::ZelDateTime() : ZelDateTime(0, 0) {}

ZelDateTime::ZelDateTime(std::int32_t days, std::int32_t milliseconds)
    : m_days(days), m_milliseconds(milliseconds), m_reference(referenceSeconds())
{
}

ZelDateTime::~ZelDateTime() = default;

void ZelDateTime::set(std::int32_t days, std::int32_t milliseconds)
{
    m_days = days;
    m_milliseconds = milliseconds;
}

void ZelDateTime::setDateTime(const ZelSystemTime& time)
{
    std::int64_t seconds = time.toTime() - m_reference;
    if (seconds < 0) {
        seconds = 0;
    }
    m_days = static_cast<std::int32_t>(seconds / kSecondsPerDay);
    m_milliseconds = static_cast<std::int32_t>((seconds % kSecondsPerDay) * 1000);
}

ZelSystemTime ZelDateTime::toSystemTime() const
{
    ZelSystemTime time;
    time.setTime(static_cast<std::int64_t>(m_days) * kSecondsPerDay + m_milliseconds / 1000 + m_reference);
    return time;
}

ZelString& ZelDateTime::format(ZelString& out) const
{
    const ZelSystemTime time = toSystemTime();
    out.format("%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour, time.minute,
               time.second);
    return out;
}

bool ZelDateTime::parse(const ZelString& text)
{
    ZelTokenizer tokens(text.c_str(), "-T:", '\0');
    long numbers[6] = {};
    int count = 0;
    ZelString token;
    for (bool more = tokens.firstToken(token); more; more = tokens.nextToken(token)) {
        if (count == 6 || !zel::detail::readDecimalToken(token, numbers[count])) {
            return false;
        }
        ++count;
    }
    if (count != 6) {
        return false;
    }
    for (long number : numbers) {
        if (number > 0xFFFF) {
            return false;
        }
    }
    setDateTime(ZelSystemTime(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]));
    return true;
}

void ZelDateTime::encode(unsigned char* bytes) const
{
    const std::uint32_t milliseconds = static_cast<std::uint32_t>(m_milliseconds) & 0x0FFFFFFFu;
    const std::uint32_t days = static_cast<std::uint32_t>(m_days);
    bytes[0] = static_cast<unsigned char>(milliseconds);
    bytes[1] = static_cast<unsigned char>(milliseconds >> 8);
    bytes[2] = static_cast<unsigned char>(milliseconds >> 16);
    bytes[3] = static_cast<unsigned char>(milliseconds >> 24);
    bytes[4] = static_cast<unsigned char>(days);
    bytes[5] = static_cast<unsigned char>(days >> 8);
}

void ZelDateTime::decode(const unsigned char* bytes)
{
    const std::uint32_t milliseconds = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                       (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                       (static_cast<std::uint32_t>(bytes[3]) << 24);
    m_milliseconds = static_cast<std::int32_t>(milliseconds);
    m_days = static_cast<std::int32_t>(bytes[4] | (bytes[5] << 8));
}

long ZelDateTime::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    if (buffer == nullptr || size < kSerializedSize) {
        DebugInfo::reportAssert("ZelDateTime.cpp", 62);
        return 0;
    }
    if (toBuffer) {
        encode(buffer);
    } else {
        decode(buffer);
    }
    return kSerializedSize;
}

long ZelDateTime::serialize(ZelText& stream, bool store)
{
    unsigned char bytes[kSerializedSize];
    if (store) {
        encode(bytes);
        stream.write(bytes, kSerializedSize, 1);
        return kSerializedSize;
    }
    if (stream.read(bytes, kSerializedSize, 1) < kSerializedSize) {
        return 0;
    }
    decode(bytes);
    return kSerializedSize;
}
