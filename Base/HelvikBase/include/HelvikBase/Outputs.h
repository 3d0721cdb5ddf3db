// Outputs: the simulated outputs of one net, digital and analog apart,
// found by module and connector (the module simulators, for the outputs
// they received), by the id of their value or diagnostic item, by signal
// number and by module text.
//
// Registration follows the unit check of Inputs: the outputs of a type of
// the central net only are taken there alone, on a net of a type's own
// only that type's, and those of a type without its own module numbers
// (ownModuleNumbers of its description) under module number -1, as its
// inputs are. IoType 0 as a digital
// output is the failed check "Invalid digital output type" (source
// "HelvikBase/Source/Outputs"); other unknown IoTypes are ignored.
//
// Capacities: 32 modules of 100 (digital) or 50 (analog) connectors, 200
// items by each id and by signal number. Filled during start-up, only read
// afterwards; no lock.
#ifndef HELVIKBASE_OUTPUTS_H
#define HELVIKBASE_OUTPUTS_H

#include <cstdint>

#include "HelvikBase/ItemMaps.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/util/PooledList.h"

template <class Item>
struct OutputMaps {
    static constexpr long kCapacity = 200;

    explicit OutputMaps(long connectors)
        : byModule(connectors), byValueId(kCapacity), byDiagnosticId(kCapacity), bySignalNumber(kCapacity)
    {
    }

    void add(Item* item);
    bool findByDbId(std::int32_t id, Item*& item) const;
    // Appends the items of the text (or all, for null), ascending by value
    // id; true when the list is not empty afterwards.
    bool collect(const ZelString* moduleText, ZelList<Item*>& list) const;
    bool hasModuleText(const ZelString& moduleText) const;

    ModuleConnectorMap<Item> byModule;
    ZelMap<std::int32_t, Item*> byValueId;
    ZelMap<std::int32_t, Item*> byDiagnosticId;
    ZelMap<std::int32_t, Item*> bySignalNumber;
    zel::util::PooledList<Item*> all;
};

class Outputs {
public:
    Outputs();
    Outputs(const Outputs&) = delete;
    Outputs& operator=(const Outputs&) = delete;

    void addDigitalOutput(SimulatedDigOutItem* item);
    void addAnalogOutput(SimulatedAoutItem* item);

    bool findDigitalOutputAt(std::int32_t moduleNumber, std::int32_t connector, SimulatedDigOutItem*& item) const;
    bool findAnalogOutputAt(std::int32_t moduleNumber, std::int32_t connector, SimulatedAoutItem*& item) const;
    // The value of the output item at the module's connector; nothing when
    // it has none.
    void setDigitalOutputAt(std::int32_t moduleNumber, std::int32_t connector, bool value) const;
    void setAnalogOutputAt(std::int32_t moduleNumber, std::int32_t connector, std::int32_t value) const;
    // The value item first, then the diagnostic item.
    bool findDigitalOutputByDbId(std::int32_t id, SimulatedDigOutItem*& item) const;
    bool findAnalogOutputByDbId(std::int32_t id, SimulatedAoutItem*& item) const;
    bool findDigitalOutputBySignalNumber(std::int32_t signalNumber, SimulatedDigOutItem*& item) const;
    bool findAnalogOutputBySignalNumber(std::int32_t signalNumber, SimulatedAoutItem*& item) const;

    bool getDigitalOutputsOfModule(const ZelString& moduleText, ZelList<SimulatedDigOutItem*>& list) const;
    bool getAnalogOutputsOfModule(const ZelString& moduleText, ZelList<SimulatedAoutItem*>& list) const;
    bool getAllDigitalOutputs(ZelList<SimulatedDigOutItem*>& list) const;
    bool getAllAnalogOutputs(ZelList<SimulatedAoutItem*>& list) const;
    bool hasOutputsOfModule(const ZelString& moduleText) const;

private:
    OutputMaps<SimulatedDigOutItem> m_digital;
    OutputMaps<SimulatedAoutItem> m_analog;
};

// Outputs 0 .. count - 1 of a block whose modes make each digital, analog
// or unused (isDigital, isAnalog, digital, analog), each to the item at
// the module's connector codes[output].
template <class Block>
void publishByMode(Outputs& outputs, std::int32_t moduleNumber, const Block& block, const std::int32_t* codes,
                   int count)
{
    for (int output = 0; output < count; ++output) {
        if (block.isDigital(output)) {
            outputs.setDigitalOutputAt(moduleNumber, codes[output], block.digital(output));
        } else if (block.isAnalog(output)) {
            outputs.setAnalogOutputAt(moduleNumber, codes[output], block.analog(output));
        }
    }
}

#endif
