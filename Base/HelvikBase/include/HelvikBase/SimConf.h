// SimConf: which machine the simulator simulates: the machine-type mask and
// the option masks of booms 0 to 8, against which the selection masks of
// every simulated signal are tested. All ten start all-ones, so a simulator
// whose configuration was never set creates every signal.
//
// A zero machine type is refused ("Zero is not a legal machine type",
// source "SimConf"); a boom index outside 0 to 8 is a failed check (the set
// changes nothing, the get answers the all-ones mask). Set at start-up,
// before the signal table is entered, and only read afterwards.
#ifndef HELVIKBASE_SIMCONF_H
#define HELVIKBASE_SIMCONF_H

#include <cstdint>

#include "ZelBasic/BitMask128.h"

class SimConf {
public:
    static constexpr std::int32_t kBooms = 9;

    // Created on first use under the singleton lock, never destroyed.
    static SimConf* instance();

    void setMachineType(const BitMask128& mask);
    const BitMask128& getMachineType() const { return m_masks[0]; }
    void setBoomOptions(const BitMask128& mask, std::int32_t boom);
    const BitMask128& getBoomOptions(std::int32_t boom) const;

    SimConf(const SimConf&) = delete;
    SimConf& operator=(const SimConf&) = delete;

private:
    SimConf();

    BitMask128 m_masks[1 + kBooms];

    template <class T>
    friend class Singleton;
};

#endif
