// ZelDateTime: the framework's compact date and time: whole days and
// milliseconds of the day since 1984-01-01 00:00:00 local time. Setting it
// from a calendar time drops the milliseconds, so the milliseconds are then a
// multiple of 1000.
//
// Serialized form, 6 bytes (CAN time frames, file data): bytes 0 to 3 the
// milliseconds of the day, little-endian, with the top 4 bits written as 0;
// bytes 4 and 5 the low 16 bits of the day number, little-endian. Reading
// takes all 32 bits of bytes 0 to 3 and the 16 bits of bytes 4 and 5.
#ifndef ZELBASIC_ZELDATETIME_H
#define ZELBASIC_ZELDATETIME_H

#include <cstdint>

#include "ZelBasic/ZelObject.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelSystemTime.h"

class ZelDateTime : public ZelObject {
public:
    static constexpr long kSerializedSize = 6;

    // Day 0, milliseconds 0: 1984-01-01 00:00:00.
    ZelDateTime();
    ZelDateTime(std::int32_t days, std::int32_t milliseconds);
    ~ZelDateTime() override;

    // Storing writes the 6 bytes with the stream's write; loading returns 0
    // when the stream delivers fewer than 6 bytes. Returns 6.
    long serialize(ZelText& stream, bool store) override;
    // A buffer of 5 bytes or less is a failed check and returns 0.
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;

    void set(std::int32_t days, std::int32_t milliseconds);
    // From the seconds of the calendar time since the reference (0 when
    // earlier).
    void setDateTime(const ZelSystemTime& time);
    // The calendar time of days x 86400 + milliseconds / 1000 seconds after
    // the reference.
    ZelSystemTime toSystemTime() const;
    // "%04d-%02d-%02d %02d:%02d:%02d"; returns out.
    ZelString& format(ZelString& out) const;
    // Exactly six decimal numbers separated by '-', 'T' and ':'
    // (year-month-dayThour:minute:second), set as a calendar time. False,
    // with the value unchanged, for anything else.
    bool parse(const ZelString& text);

    std::int32_t getDays() const { return m_days; }
    std::int32_t getMilliseconds() const { return m_milliseconds; }
    // Seconds since 1970 of 1984-01-01 00:00:00 local time.
    std::int32_t getReference() const { return m_reference; }

    bool operator==(const ZelDateTime& other) const
    {
        return m_days == other.m_days && m_milliseconds == other.m_milliseconds;
    }
    bool operator!=(const ZelDateTime& other) const { return !(*this == other); }

private:
    void encode(unsigned char* bytes) const;
    void decode(const unsigned char* bytes);

    std::int32_t m_days;
    std::int32_t m_milliseconds;
    std::int32_t m_reference;
};

#endif
