// How the simulated module types take a tool's value of an input item
// (TestProcess, on a change of the item's value in the database). A type
// that has input items declares, beside its setters,
//
//     static bool takeAnalogInput(Net& net, const SimulatedAinItem& item);
//     static bool takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value);
//
// and names them in its hooks (analogInput, digitalInput and
// inputsByConnector, SimulatedModuleHooks.h), none() for a kind it has not.
// Each answers whether the item is one of the type's and, when its connector
// code names a channel, sets that channel of the module of the item's unit
// (Net::get: a unit the net lacks is a failed check and sets the fallback).
// The types whose items are told by their IoType are asked first, in the order
// of the net's module maps; then those whose items are told by their connector
// code (inputsByConnector). A failed check of a hook names TestProcess's
// source.
#ifndef HELVIKBASE_TOOLINPUTS_H
#define HELVIKBASE_TOOLINPUTS_H

#include <cstddef>
#include <cstdint>

namespace toolinputs {

constexpr char kSource[] = "HelvikBase/Source/TestProcess";

// The position of the connector code in a type's list of them, else -1.
template <std::size_t N>
std::int32_t positionIn(const std::int32_t (&codes)[N], std::int32_t code)
{
    for (std::size_t at = 0; at < N; ++at) {
        if (codes[at] == code) {
            return static_cast<std::int32_t>(at);
        }
    }
    return -1;
}

inline bool inRange(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value >= low && value <= high;
}

} // namespace toolinputs

#endif
