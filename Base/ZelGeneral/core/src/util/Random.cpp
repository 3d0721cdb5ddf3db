/*
 * Hands out random numbers from one generator, created at first use and seeded from the
 * performance counter. instance() looks at the pointer without a lock and again under the
 * singleton mutex, so threads racing at first use still share one object. next() takes the
 * generator's own mutex because each draw changes the engine's state.
 */
#include "ZelGeneral/util/Random.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "Hw/os_shell_time.h"
#include "ZelBasic/Singleton.h"

namespace zel::math {

namespace {

std::atomic<Random*> s_random{nullptr};

// The low 32 bits of the performance counter's bit pattern.
std::uint32_t performanceCounterSeedRandom()
{
    const double counter = OSH_getPerformanceCounter();
    std::uint64_t bits = 0;
    std::memcpy(&bits, &counter, sizeof bits);
    return static_cast<std::uint32_t>(bits);
}

} // namespace

Random* Random::instance()
{
    Random* random = s_random.load(std::memory_order_acquire);
    if (random != nullptr) {
        return random;
    }
    lockSingletonMutex();
    try {
        random = s_random.load(std::memory_order_acquire);
        if (random == nullptr) {
            random = new Random(performanceCounterSeedRandom());
            s_random.store(random, std::memory_order_release);
        }
    } catch (...) {
        // The mutex is locked by hand, so a failed construction must unlock it before the
        // exception goes on.
        unlockSingletonMutex();
        throw;
    }
    unlockSingletonMutex();
    return random;
}

Random::Random(std::uint32_t seed) : m_engine(seed), m_mutex("Random") {}

std::int32_t Random::next()
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    // Values from 0x80000000 up come out negative: 0xFFFFFFFF becomes -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(m_engine()));
}

} // namespace zel::math
