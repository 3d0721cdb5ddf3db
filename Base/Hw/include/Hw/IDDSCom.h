// IDDSCom: a serial line of the platform, as the I/O modules' serial tasks
// use it. Counts and results are bytes; -1 is an error.
#ifndef HW_IDDSCOM_H
#define HW_IDDSCOM_H

#include <cstdint>

class IDDSCom {
public:
    virtual ~IDDSCom();

    // Reads up to count bytes, waiting at most the given milliseconds for
    // all of them; the time-out stays in force for later reads.
    virtual std::int32_t readTimeout(void* buffer, std::int32_t count, std::uint32_t milliseconds) = 0;
    // One read of up to count bytes with the line's current read time-out.
    virtual std::int32_t readAvailable(void* buffer, std::int32_t count) = 0;
    // The next byte (0 to 255), waiting for one without limit; -1 when the
    // line is closed.
    virtual std::int32_t readByte() = 0;
    // Writes the bytes within the given milliseconds; the time-out stays in
    // force for later writes.
    virtual std::int32_t writeTimeout(const void* bytes, std::int32_t count, std::uint32_t milliseconds) = 0;
    // Writes all bytes with the line's current write time-out.
    virtual void write(const void* bytes, std::int32_t count) = 0;
};

#endif
