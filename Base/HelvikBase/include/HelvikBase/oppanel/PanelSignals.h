// The simulated inputs that the operator panels drive, found by signal id:
// on the central net (slot 0) first, then on the net of each boom (slots 1
// to 4, the nets the start-up made for the configured booms), the first hit
// winning. The Central forms look on the central net only. Each answers
// whether it found the input; the out item is left alone otherwise.
//
// The id -2 is no signal: nothing is looked up and the answer is false.
#ifndef HELVIKBASE_OPPANEL_PANELSIGNALS_H
#define HELVIKBASE_OPPANEL_PANELSIGNALS_H

#include <cstdint>

class SimulatedAinItem;
class SimulatedDiginItem;

constexpr std::int32_t kNoPanelSignal = -2;

bool findDigitalInput(std::int32_t signal, SimulatedDiginItem*& item);
bool findAnalogInput(std::int32_t signal, SimulatedAinItem*& item);
bool findCentralDigitalInput(std::int32_t signal, SimulatedDiginItem*& item);
bool findCentralAnalogInput(std::int32_t signal, SimulatedAinItem*& item);

#endif
