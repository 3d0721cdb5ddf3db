// The channels of a simulated resolver module (module type 3). They send
// their frames, laid out as Base/iomodules/ResolverLayout.h says, on every
// SYNC without configuration:
//
//   ResolverValues       resolvers 1..4
//   ResolverEncoderPair  the encoder (first) and resolver 5 (second)
//   ResolverAnalogIn     the six analog inputs
//   ResolverStatus       00 2D 96 78 major minor 00
#ifndef HELVIKBASE_RESOLVERCHANNELS_H
#define HELVIKBASE_RESOLVERCHANNELS_H

#include <cstdint>

#include "Base/iomodules/ResolverLayout.h"
#include "ZelGeneral/can/CanMail.h"

// The frame of N input values of one function code: the values set by
// index (an index out of range is a failed check and changes nothing), the
// frame's header from start.
template <int N>
class ResolverInputFrame {
public:
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void setValue(std::int32_t index, std::int32_t value);

protected:
    ResolverInputFrame(std::uint16_t functionCode, std::uint16_t length) : m_functionCode(functionCode), m_length(length)
    {
    }

    CanMail m_frame;
    std::int32_t m_values[N] = {};

private:
    std::uint16_t m_functionCode;
    std::uint16_t m_length;
};

class ResolverValues : public ResolverInputFrame<resolver::kFrameResolvers> {
public:
    ResolverValues();
    void send();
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

class ResolverAnalogIn : public ResolverInputFrame<resolver::kAnalogInputs> {
public:
    ResolverAnalogIn();
    void send();
};

class ResolverStatus {
public:
    static constexpr std::uint16_t kLength = resolver::kStatusLength;

    void start(std::uint16_t net, std::int32_t moduleNumber);
    void setByte(std::int32_t index, std::uint8_t value);
    void send();

private:
    CanMail m_frame;
};

#endif
