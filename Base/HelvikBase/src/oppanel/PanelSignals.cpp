/*
 * Finds the simulated input item behind a signal number by asking the inputs of the nets in slot
 * order. The plain lookups try slots 0 to 4, the central ones slot 0 alone; digital and analog
 * signals share one template.
 */
#include "HelvikBase/oppanel/PanelSignals.h"

#include "HelvikBase/Inputs.h"
#include "HelvikBase/Nets.h"

namespace {

constexpr std::int32_t kLastBoomNet = 4;

// The first net that knows the signal wins. A slot without inputs is skipped, and kNoPanelSignal
// fails before any net is asked.
template <class Item, class Find>
bool findOnNets(std::int32_t signal, Item*& item, std::int32_t lastNet, Find find)
{
    if (signal == kNoPanelSignal) {
        return false;
    }
    for (std::int32_t slot = 0; slot <= lastNet; ++slot) {
        Inputs* inputs = Nets::instance()->inputsOf(slot);
        if (inputs != nullptr && find(*inputs, signal, item)) {
            return true;
        }
    }
    return false;
}

bool digitalOf(Inputs& inputs, std::int32_t signal, SimulatedDiginItem*& item)
{
    return inputs.findDigitalInput(signal, item);
}

bool analogOf(Inputs& inputs, std::int32_t signal, SimulatedAinItem*& item)
{
    return inputs.findAnalogInput(signal, item);
}

} // namespace

bool findDigitalInput(std::int32_t signal, SimulatedDiginItem*& item)
{
    return findOnNets(signal, item, kLastBoomNet, digitalOf);
}

bool findAnalogInput(std::int32_t signal, SimulatedAinItem*& item)
{
    return findOnNets(signal, item, kLastBoomNet, analogOf);
}

bool findCentralDigitalInput(std::int32_t signal, SimulatedDiginItem*& item)
{
    return findOnNets(signal, item, 0, digitalOf);
}

bool findCentralAnalogInput(std::int32_t signal, SimulatedAinItem*& item)
{
    return findOnNets(signal, item, 0, analogOf);
}
