// The simulator's nets by number, and the simulated items of a net's inputs
// and outputs by signal number; null where there is no such net or the net
// holds no such item. observeEach has a model observe the items it found.
//
//     Net* boom = simulatorNet(1);
//     SimulatedAinItem* pressure = analogInputOf(boom, 218);   // null without net 1
#ifndef HELVIKRIG_SIMULATEDITEMS_H
#define HELVIKRIG_SIMULATEDITEMS_H

#include <cstdint>

#include "HelvikBase/Inputs.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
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

inline Net* simulatorNet(std::uint16_t number)
{
    Net* net = nullptr;
    return Nets::instance()->getNet(number, net) ? net : nullptr;
}

// The items of a net that may be missing (null).
inline SimulatedDiginItem* digitalInputOf(Net* net, std::int32_t signal)
{
    return net != nullptr ? digitalInputOf(net->getInputs(), signal) : nullptr;
}

inline SimulatedAinItem* analogInputOf(Net* net, std::int32_t signal)
{
    return net != nullptr ? analogInputOf(net->getInputs(), signal) : nullptr;
}

inline SimulatedDigOutItem* digitalOutputOf(Net* net, std::int32_t signal)
{
    return net != nullptr ? digitalOutputOf(net->getOutputs(), signal) : nullptr;
}

inline SimulatedAoutItem* analogOutputOf(Net* net, std::int32_t signal)
{
    return net != nullptr ? analogOutputOf(net->getOutputs(), signal) : nullptr;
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
