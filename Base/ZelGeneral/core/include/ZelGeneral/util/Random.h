// zel::math::Random: the process-wide source of 32-bit random numbers, a
// Mersenne Twister (MT19937) behind the mutex "Random", so that any thread
// may draw. Seeded once, at creation, from the performance counter. Its
// users are the network layer: the NetGuid factory seeds its own generator
// with one number, and the handshake services draw their first sequence
// number from it.
#ifndef ZELGENERAL_UTIL_RANDOM_H
#define ZELGENERAL_UTIL_RANDOM_H

#include <cstdint>
#include <random>

#include "Hw/ZelMutex.h"

namespace zel::math {

class IRandom {
public:
    virtual ~IRandom() = default;
    // The generator's next 32-bit output, carried in a signed integer.
    virtual std::int32_t next() = 0;
};

class Random : public IRandom {
public:
    // The process-wide source, made on the first call; never destroyed.
    static Random* instance();

    // A source with the given seed (the standard MT19937 initialisation).
    explicit Random(std::uint32_t seed);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    std::int32_t next() override;

private:
    std::mt19937 m_engine;
    ZelMutex m_mutex;
};

} // namespace zel::math

#endif
