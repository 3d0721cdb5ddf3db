// Inputs: the simulated inputs of one net, analog and digital apart, found
// by module and connector, by any of their four database item ids, by
// signal number and by module text, and walked in registration order by
// the net's variation steps.
//
// An input is registered only when its unit is configured for its module
// type on the item's net (central net: the central units; boom net n: the
// units of boom n - 1 while that boom is active; a net of a type's own, the
// resolver net: the type's units there, the type's inputs only) and its
// module number has the module type (-1 for a type without its own module
// numbers in its description). Otherwise it is silently left out. An IoType
// that the call does not know, or of a type of the central net only on a
// boom net, is a failed check (source "HelvikBase/Source/Inputs").
//
// Capacities: 32 modules of 50 connectors, 200 items by each id and by
// signal number. Filled during start-up, only read afterwards; no lock.
#ifndef HELVIKBASE_INPUTS_H
#define HELVIKBASE_INPUTS_H

#include <cstdint>

#include "HelvikBase/ItemMaps.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/util/PooledList.h"

template <class Item>
struct InputMaps {
    static constexpr long kCapacity = 200;
    static constexpr long kConnectors = 50;

    InputMaps()
        : byModule(kConnectors),
          byOverrideValueId(kCapacity),
          byOverrideId(kCapacity),
          byVariationId(kCapacity),
          byValueId(kCapacity),
          bySignalNumber(kCapacity)
    {
    }

    void add(Item* item);
    bool findByDbId(std::int32_t id, Item*& item) const;
    // Appends the items of the text (or all, for null), ascending by id.
    void collect(const ZelString* moduleText, ZelList<Item*>& list) const;

    ModuleConnectorMap<Item> byModule;
    ZelMap<std::int32_t, Item*> byOverrideValueId;
    ZelMap<std::int32_t, Item*> byOverrideId;
    ZelMap<std::int32_t, Item*> byVariationId;
    ZelMap<std::int32_t, Item*> byValueId;
    ZelMap<std::int32_t, Item*> bySignalNumber;
    zel::util::PooledList<Item*> all;
};

class Inputs {
public:
    Inputs() = default;
    Inputs(const Inputs&) = delete;
    Inputs& operator=(const Inputs&) = delete;

    void addAnalogInput(SimulatedAinItem* item);
    void addDigitalInput(SimulatedDiginItem* item);

    // The id may be that of any of the input's four database items.
    bool findAnalogInputByDbId(std::int32_t id, SimulatedAinItem*& item) const;
    bool findDigitalInputByDbId(std::int32_t id, SimulatedDiginItem*& item) const;
    bool findAnalogInput(std::int32_t signalNumber, SimulatedAinItem*& item) const;
    bool findDigitalInput(std::int32_t signalNumber, SimulatedDiginItem*& item) const;
    bool findAnalogInputAt(std::int32_t moduleNumber, std::int32_t connector, SimulatedAinItem*& item) const;
    bool findDigitalInputAt(std::int32_t moduleNumber, std::int32_t connector, SimulatedDiginItem*& item) const;

    // Replace the list's contents, in order of creation; true when not empty.
    bool getAnalogInputsOfModule(const ZelString& moduleText, ZelList<SimulatedAinItem*>& list) const;
    bool getAllAnalogInputs(ZelList<SimulatedAinItem*>& list) const;
    // Append to the list, in order of creation; true when the list is not
    // empty afterwards.
    bool getDigitalInputsOfModule(const ZelString& moduleText, ZelList<SimulatedDiginItem*>& list) const;
    bool getAllDigitalInputs(ZelList<SimulatedDiginItem*>& list) const;
    bool hasInputsOfModule(const ZelString& moduleText) const;

    void addModuleName(const ZelString& name) { m_moduleNames.addTail(name); }
    const ZelList<ZelString>& getModuleNames() const { return m_moduleNames; }

    // One variation step of every analog, then every digital input, each in
    // registration order.
    void tickAll();

private:
    InputMaps<SimulatedAinItem> m_analog;
    InputMaps<SimulatedDiginItem> m_digital;
    ZelList<ZelString> m_moduleNames;
};

#endif
