// HvkSignalTable: the simulated signals that the HVK process serves, taken
// from the nets once when its run starts (load): the analog and digital
// outputs and inputs and the custom I/Os of the central net (slot 0), of
// each active boom i (slot i + 1) and of slot 1 (used in their place with
// no active boom), and the global control variables. Items added later are
// not served. Every operation appends its entries to its RespMsgList or
// takes the server's entries from it, and runs on the HVK process's thread.
//
// Signal names: "IO_INP_" or "IO_OUT_" and the item's name, by the item's
// direction; control variables by their plain names. Module index of an
// item: its unit; node of a custom I/O: its node number. I/O text of an
// item or custom I/O: the I/O table's text for its connector code (empty
// when the table has none). Requests with a net selector S (-1 all, 0
// central, 1 booms), a node M (-1 any) and a boom selection B, a name N;
// unfiltered when S or M is -1 or N is empty. A selection whose boom names
// no single boom where one is needed fails, the entries appended before it
// staying for the reply; it comes from the client and is no failed check.
//
// Lock, set and diagnostic requests count handled entries (an entry is
// handled once, whatever matches): success only when every entry was
// handled; a boom the mask does not name is skipped. Control variables:
// a global long takes the value plus 0.5 truncated toward zero, a global
// bool is true when the value is not 0; a custom I/O's long takes the value
// truncated, its bool is true when the value is above 0; doubles unchanged.
//
#ifndef HELVIKBASE_HVKSIGNALTABLE_H
#define HELVIKBASE_HVKSIGNALTABLE_H

#include <cstdint>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/CustomIO.h"
#include "HelvikBase/HvkRespMsgList.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "ZelBasic/BitMask128.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"

class HvkSignalTable {
public:
    // Requests 36 (info) and 37: S, M, B and N.
    struct Selection {
        std::int32_t net;
        std::int32_t node;
        BitMask128 boomMask;
        ZelString name;
        bool info;
    };

    // The entries go to and come from the list given.
    explicit HvkSignalTable(RespMsgList& entries) : m_entries(entries) {}

    // The prefix of an IoType's signal names ("IO_INP_", "IO_OUT_"; 25
    // "CIO_CV_"); types that the table leaves open take the direction.
    static const char* signalPrefix(std::int32_t ioType, bool input);

    void load(std::int32_t activeBooms);

    // Each true on success; the code ones give the failure's code.
    bool listSignals();
    bool selectSignals(const Selection& s);
    bool lockSignals(std::uint8_t& code);
    bool setSignalValues(std::uint8_t& code);
    bool setOutputDiagnostics(std::uint8_t& code);
    bool connectModules(std::uint8_t& code);

private:
    struct NetLists {
        ZelList<SimulatedAoutItem*> aouts;
        ZelList<SimulatedDigOutItem*> douts;
        ZelList<SimulatedAinItem*> ains;
        ZelList<SimulatedDiginItem*> dins;
        ZelList<CustomIO*> customIOs;
    };

    static void takeLists(std::int32_t slot, NetLists& lists);
    template <class Item>
    void listItems(const ZelList<Item*>& items, bool input);
    void listCustomIOs(const ZelList<CustomIO*>& customIOs);
    template <class Item>
    bool selectCentral(const ZelList<Item*>& items, const Selection& s, bool allOfModule, bool input);
    template <class Item>
    bool selectBoom(const ZelList<Item*>& items, std::int32_t boom, const Selection& s, bool input);
    bool selectCustomIOs(const ZelList<CustomIO*>& customIOs, const Selection& s, bool central, std::int32_t boom);
    template <class Item>
    void addItem(const Item& item, const Selection& s, bool input);
    void addControlVariable(const CustomIO& owner, const ControlVariable& variable, const Selection& s);
    template <class Item>
    bool handleInput(const ZelList<Item*>& items, const RespDataBlock& entry, bool lock, bool anyBoom,
                     std::uint8_t& code, bool& handled);
    // Takes the request's entries and hands each to the handler with a
    // handled flag; false (the handler's code) when it refuses one, and
    // kSignalsNotSet when not every entry was handled.
    template <class Handle>
    bool handleEachEntry(std::uint8_t& code, Handle handle);
    const ZelList<CustomIO*>* customIOCandidates(const RespDataBlock& entry, std::uint8_t& code) const;
    const NetLists& boomListsOrFirst(std::int32_t i) const;
    std::int32_t listedBooms() const;

    RespMsgList& m_entries;
    std::int32_t m_noBooms = 0;
    NetLists m_central;
    NetLists m_booms[8];
    NetLists m_firstBoom;
    ZelList<ControlVariable*> m_controlVariables;
};

#endif
