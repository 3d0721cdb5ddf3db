// The simulated items of a net's inputs and outputs by signal number; null
// where the net holds no such item. observeEach has a model observe the
// items it found.
#ifndef HELVIKRIG_SIMULATEDITEMS_H
#define HELVIKRIG_SIMULATEDITEMS_H

#include <cstdint>

#include "HelvikBase/Inputs.h"
#include "HelvikBase/Observer.h"
#include "HelvikBase/Outputs.h"

// The item that one of the tables' finders gives for the signal.
template <class Table, class Item>
Item* simulatedItemOf(const Table& table, bool (Table::*find)(std::int32_t, Item*&) const, std::int32_t signal)
{
    Item* item = nullptr;
    return (table.*find)(signal, item) ? item : nullptr;
}

inline SimulatedDiginItem* digitalInputOf(const Inputs& inputs, std::int32_t signal)
{
    return simulatedItemOf(inputs, &Inputs::findDigitalInput, signal);
}

inline SimulatedAinItem* analogInputOf(const Inputs& inputs, std::int32_t signal)
{
    return simulatedItemOf(inputs, &Inputs::findAnalogInput, signal);
}

inline SimulatedDigOutItem* digitalOutputOf(const Outputs& outputs, std::int32_t signal)
{
    return simulatedItemOf(outputs, &Outputs::findDigitalOutputBySignalNumber, signal);
}

inline SimulatedAoutItem* analogOutputOf(const Outputs& outputs, std::int32_t signal)
{
    return simulatedItemOf(outputs, &Outputs::findAnalogOutputBySignalNumber, signal);
}

// Each of the items that is there (not null) observed by the observer, in
// the order given.
template <class... Items>
void observeEach(Observer* observer, Items*... items)
{
    for (Observable* item : {static_cast<Observable*>(items)...}) {
        if (item != nullptr) {
            item->addObserver(observer);
        }
    }
}

#endif
