// Nets: the registry of the simulated nets by slot (0 to 8), and the place
// where the rig simulation enters the simulated signals of its signal
// table:
//
//     ItemDescriptor d;  d.ioType = VoIoT2AnalogIn12Bit;  d.net = 1;  ...
//     Nets::instance()->addAnalogInput(d);   // one item per active boom
//
// An add operation creates nothing when the signal's machine-type mask
// misses the simulator's machine type (SimConf). A signal of net 0 or 5
// whose boom option mask is all-ones or meets the options of boom 0 is
// placed once on its net; every other signal is replicated onto the net
// (boom + 1) of each active boom whose bit the boom mask sets (all-ones:
// every boom) and whose options the boom option mask meets (or is
// all-ones). The item is then added to the net's table, which registers it
// when its unit is configured. Items live to the end of the program. A slot
// without a Net is a failed check (source "Nets") and creates nothing.
//
// Filled during start-up on the main thread, before any task runs; no lock.
#ifndef HELVIKBASE_NETS_H
#define HELVIKBASE_NETS_H

#include <cstdint>
#include <vector>

#include "HelvikBase/ItemDescriptor.h"
#include "HelvikBase/SimulatedItem.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"

class CustomIOs;
class Inputs;
class Net;
class Outputs;
class SComItemTable;

class Nets {
public:
    static constexpr std::int32_t kSlots = 9;
    // The slots: 0 the central net, 1 to 4 the nets of booms 1 to 4, 5 the
    // CCI's net, which the resolvers have as their own net (ownNet of their
    // hooks), and from kFirstDisplayNet the nets of displays 1 to 3.
    static constexpr std::int32_t kCentralNet = 0;
    static constexpr std::int32_t kCciNet = 5;
    static constexpr std::int32_t kFirstDisplayNet = 6;

    // Created on first use under the singleton lock, never destroyed.
    static Nets* instance();

    // A slot outside 0 to 8 is a failed check and answers false.
    bool getNet(std::int32_t slot, Net*& net) const;
    bool setNet(std::int32_t slot, Net* net);
    // The tables of the slot's net as getNet finds it, null without one,
    // for the sources that need no more of the net.
    Inputs* inputsOf(std::int32_t slot) const;
    Outputs* outputsOf(std::int32_t slot) const;
    SComItemTable* serialItemsOf(std::int32_t slot) const;
    CustomIOs* customIOsOf(std::int32_t slot) const;

    // Adds the name to the module names of the central net, of the net of
    // each active boom and of the CCI's net (when there is one), then to
    // the registry's own list.
    void addModuleName(const ZelString& name);
    ZelList<ZelString> getModuleNames() const { return m_moduleNames; }

    // An analog input of IoType 12 (a 12-bit IoT2 input) also configures
    // its IoT2 channel on each net it is placed on.
    void addAnalogInput(const ItemDescriptor& descriptor);
    void addDigitalInput(const ItemDescriptor& descriptor);
    void addAnalogOutput(const ItemDescriptor& descriptor);
    void addDigitalOutput(const ItemDescriptor& descriptor);
    // Connector code 23 marks analog group 0 of the IoT2 unit on the slot's
    // net as 12-bit, 24 group 1; another code is a failed check with the
    // code (source "Nets", line 128). A unit the net lacks: nothing.
    void configureIoT2Channel(std::int32_t slot, std::int32_t unit, std::int32_t channelCode);

    Nets(const Nets&) = delete;
    Nets& operator=(const Nets&) = delete;

private:
    Nets();

    template <class Item, class Add>
    void place(const ItemDescriptor& descriptor, Add add);
    Net* netOf(std::int32_t slot) const;

    ZelList<ZelString> m_moduleNames;
    Net* m_nets[kSlots];
    // The items made here; they live to the end of the program.
    std::vector<SimulatedItem*> m_items;

    template <class T>
    friend class Singleton;
};

// The nets by net number, as the start-up enters them (room for nine);
// the console commands look nets up here.
ZelMap<std::int32_t, Net*>& netMap();

// The index under which the module information keeps the names of a net's
// modules: nets 1-4 give 0-3, 5 gives 7, 6-8 give 10-12, every other -1
// (the module as a whole).
std::int32_t netNameIndex(std::int32_t net);

#endif
