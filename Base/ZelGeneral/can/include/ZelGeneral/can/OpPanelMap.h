// OpPanelMap: the program's operator-panel map. It tells which decoder unit
// reads which key of which operator panel, which units form a panel and
// which levers it has, so that a key number of a panel can be turned into
// (hardware unit, key within the unit) and back.
//
// Panels are numbered 0..7 in two sets: 0..3 (set 0, the central panels)
// and 4..7 (set 1, the boom application panels). A derived map supplies
// fill, which enters the panels (addPanel); initialise runs fill once and
// then indexes every used key slot: decoder unit -> (panel, first key), and
// each panel's slots ordered by first key.
//
//     class MyPanels : public OpPanelMap { void fill() override { ... } };
//     MyPanels map;             // registers itself as the program's map
//     map.initialise();
//     OpPanelMap::instance();   // the map, for IOpPanel
//
// At most one map exists: a second construction is a failed check and the
// first stays the program's map; destroying the registered map leaves the
// program without one. A query before any map was built gets the dummy map
// (OpPanelMapDummy, fill a failed check, every query not found; it is
// never the registered map) and a failed check. The map is built during start-up and only read afterwards;
// it takes no lock.
//
// Units are the hardware unit numbers of the modules (160 + n for the
// DecT2 decoders, 190 + n for the DecT3, 90..92 for the MU modules): a
// unit's module number is its low 16 bits, -1 for no unit.
#ifndef ZELGENERAL_CAN_OPPANELMAP_H
#define ZELGENERAL_CAN_OPPANELMAP_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelMapRL.h"
#include "ZelGeneral/can/OpPanel.h"

class OpPanelMap {
public:
    static constexpr std::int32_t kPanelsPerSet = 4;

    OpPanelMap();
    virtual ~OpPanelMap();
    OpPanelMap(const OpPanelMap&) = delete;
    OpPanelMap& operator=(const OpPanelMap&) = delete;

    // The program's map; the dummy map (with a failed check) when none
    // was built.
    static OpPanelMap& instance();
    static bool exists();

    // fill and the decoder lookups, once; a second call is a failed check.
    void initialise();
    bool isInitialised() const { return m_initialised; }

    // The indexes of the enabled panels of the type in set 0 (0..3) or in
    // set 1 (4..7), ascending; answers their number.
    virtual std::int32_t panelsOfType(ZelList<std::int32_t>& panels, std::int32_t type) const;
    virtual std::int32_t appPanelsOfType(ZelList<std::int32_t>& panels, std::int32_t type) const;
    // The unit of the key slot with the greatest first key not above the
    // key, the key reduced by that first key; -1 (key unchanged) when the
    // key lies below every slot or the panel is unknown.
    virtual std::int32_t unitOfKeyReducing(std::int32_t set, std::int32_t panel, std::int32_t& key) const;
    virtual std::int32_t unitOfKey(std::int32_t set, std::int32_t panel, std::int32_t key) const;
    // The panel and the first key of the decoder unit; false when the unit
    // reads no key of a panel of that set.
    virtual bool decoderData(std::int32_t unit, std::int32_t& panel, std::int32_t& firstKey) const;
    virtual bool appDecoderData(std::int32_t unit, std::int32_t& panel, std::int32_t& firstKey) const;
    // The own unit of a set-0 panel, -1 when unknown.
    virtual std::int32_t panelUnit(std::int32_t panel) const;
    // Set 0, then set 1; -1 when unknown.
    virtual std::int32_t panelType(std::int32_t panel) const;
    // The module numbers of the used slots' units, in slot order; true when
    // there is at least one.
    virtual bool moduleNumbersOf(std::int32_t set, std::int32_t panel, ZelList<std::int32_t>& modules) const;
    virtual bool unitsAndMatrixTypesOf(std::int32_t set, std::int32_t panel, ZelList<std::int32_t>& units,
                                       ZelList<OpPanelKeyMatrixType>& types) const;
    // A copy of the panel's levers; true when it has any.
    virtual bool leversOf(std::int32_t set, std::int32_t panel, ZelList<OneOpPanelLever>& levers) const;

    // The panel of the set and index, null when unknown (or a bad set,
    // which is a failed check at the caller's line).
    const OpPanel* findPanel(std::int32_t set, std::int32_t panel, std::int32_t line) const;

    // The module number of a unit: its low 16 bits, -1 for no unit.
    static std::int32_t moduleNumberOfUnit(std::int32_t unit);

protected:
    // A map that is not the program's (the dummy map).
    struct Unregistered {};
    explicit OpPanelMap(Unregistered);

    // Fills the panels; called once by initialise.
    virtual void fill() = 0;

    // Reserves room in the panel table of set 0 or 1 (before its panels are
    // added: reserving empties the table).
    void reservePanels(std::int32_t set, long count);
    // Enters a copy of the panel under its index (0..3 set 0, 4..7 set 1),
    // replacing one of the same index; another index, or a panel beyond the
    // reserved room, is a failed check.
    void addPanel(std::int32_t index, const OpPanel& panel);

private:
    void indexSet(std::int32_t set);
    void clear();

    ZelMapRL<long, OpPanel*> m_centralPanels;
    ZelMap<long, OpPanel*> m_appPanels;
    ZelMap<long, OpPanelDecData> m_centralDecoders;
    ZelMap<long, OpPanelDecData> m_appDecoders;
    bool m_initialised;
    bool m_registered;
};

// The map of a program that built none: fill is a failed check and fills
// nothing.
class OpPanelMapDummy : public OpPanelMap {
public:
    OpPanelMapDummy() : OpPanelMap(Unregistered()) {}

protected:
    void fill() override;
};

#endif
