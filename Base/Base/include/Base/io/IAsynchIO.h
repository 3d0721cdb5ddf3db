// IAsynchIO: a byte channel as a serial user sees it (a port of a decoder
// reached over the CAN bus, for one). Counts are bytes; time-outs in ms.
// IAsynchIOUser: the serial user of an I/O table serial entry, which is
// given its channel once.
#ifndef BASE_IO_IASYNCHIO_H
#define BASE_IO_IASYNCHIO_H

#include <cstdint>

class IAsynchIO {
public:
    virtual ~IAsynchIO() = default;
    // Up to n bytes within the time-out (0: what is there, -1: all n).
    virtual std::int32_t read(std::uint8_t* buffer, std::int32_t n, std::int32_t timeoutMs) = 0;
    virtual std::int32_t readBlocking(std::uint8_t* buffer, std::int32_t n) = 0;
    virtual std::int32_t readAvailable(std::uint8_t* buffer, std::int32_t n) = 0;
    // The bytes sent; a channel that cannot send answers 0.
    virtual std::int32_t write(const std::uint8_t* data, std::int32_t length) = 0;
    virtual std::int32_t writeTimed(const std::uint8_t* data, std::int32_t length, std::int32_t timeoutMs) = 0;
};

class IAsynchIOUser {
public:
    virtual ~IAsynchIOUser() = default;
    virtual void attach(IAsynchIO& channel) = 0;
};

#endif
