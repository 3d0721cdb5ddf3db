// The channels of a simulated resolver module (module type 3). They send
// their frames on every SYNC without configuration:
//
//   ResolverValues       fc 3, 8 bytes: four 16-bit values, low byte first
//   ResolverEncoderPair  fc 5, 4 bytes: the encoder (first) and resolver
//                        (second) value, 16 bits low byte first
//   ResolverAnalogIn     fc 7, 8 bytes: low bytes of six 10-bit values,
//                        bits 8-9 of values 0-3 in byte 6, 4-5 in byte 7
//   ResolverStatus       fc 9, 7 bytes: 00 2D 96 78 major minor 00
#ifndef HELVIKBASE_RESOLVERCHANNELS_H
#define HELVIKBASE_RESOLVERCHANNELS_H

#include <cstdint>

#include "ZelGeneral/can/CanMail.h"

class ResolverValues {
public:
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void setValue(std::int32_t index, std::int32_t value);
    void send();

private:
    CanMail m_frame;
    std::int32_t m_values[4] = {};
};

class ResolverEncoderPair {
public:
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void setValue(std::int32_t value, bool second);
    void send();

private:
    CanMail m_frame;
    std::int32_t m_first = 0;
    std::int32_t m_second = 0;
};

class ResolverAnalogIn {
public:
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void setValue(std::int32_t index, std::int32_t value);
    void send();

private:
    CanMail m_frame;
    std::int32_t m_values[6] = {};
};

class ResolverStatus {
public:
    static constexpr std::uint16_t kLength = 7;

    void start(std::uint16_t net, std::int32_t moduleNumber);
    void setByte(std::int32_t index, std::uint8_t value);
    void send();

private:
    CanMail m_frame;
};

#endif
