// IOpPanel: the handle through which the key processes and the key-LED
// drivers ask the program's operator-panel map (OpPanelMap.h). It is bound
// to the map at construction (the program's map, or the dummy map with a
// failed check when none was built) and turns the map's units into module
// numbers where its answers are modules.
//
// Tables: 0 the central panels 0..3, 1 the boom application panels 4..7.
#ifndef ZELGENERAL_CAN_IOPPANEL_H
#define ZELGENERAL_CAN_IOPPANEL_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelGeneral/can/OpPanel.h"

class OpPanelMap;

class IOpPanel {
public:
    IOpPanel();
    explicit IOpPanel(const OpPanelMap& map);
    virtual ~IOpPanel() = default;

    // The enabled panels of the type in table 0 and in table 1.
    virtual std::int32_t panelsOfType(ZelList<std::int32_t>& panels, std::int32_t type) const;
    virtual std::int32_t appPanelsOfType(ZelList<std::int32_t>& panels, std::int32_t type) const;
    // The module (module number, or its index within its module type) of
    // the panel's slot whose first key is the greatest not above the key;
    // the key is reduced by that first key. -1 when none.
    virtual std::int32_t moduleOfKey(std::int32_t table, std::int32_t panel, std::int32_t& key) const;
    virtual std::int32_t moduleIndexOfKey(std::int32_t table, std::int32_t panel, std::int32_t& key) const;
    virtual std::int32_t unitOfKey(std::int32_t table, std::int32_t panel, std::int32_t& key) const;
    // 0 for panels 0..3, 1 for 4..7; another index is a failed check and 0.
    virtual std::int32_t tableOf(std::int32_t panel) const;
    // The same lookups without reducing the key.
    virtual std::int32_t unitAt(std::int32_t table, std::int32_t panel, std::int32_t key) const;
    virtual std::int32_t moduleAt(std::int32_t table, std::int32_t panel, std::int32_t key) const;
    virtual std::int32_t moduleIndexAt(std::int32_t table, std::int32_t panel, std::int32_t key) const;
    // The panel and the key base of a key module; false when no panel of
    // that table lists it.
    virtual bool findCentralKeyBase(std::int32_t module, std::int32_t& panel, std::int32_t& keyBase) const;
    virtual bool findAppKeyBase(std::int32_t module, std::int32_t& panel, std::int32_t& keyBase) const;
    // The own unit and module number of a central panel (-1 when unknown).
    virtual std::int32_t panelUnit(std::int32_t panel) const;
    virtual std::int32_t panelModule(std::int32_t panel) const;
    // -1 when no panel has the index.
    virtual std::int32_t panelTypeOf(std::int32_t panel) const;
    // The module numbers of the panel's used slots; false when the panel is
    // not in the table.
    virtual bool modulesOf(std::int32_t table, std::int32_t panel, ZelList<std::int32_t>& modules) const;
    virtual bool unitsOf(std::int32_t table, std::int32_t panel, ZelList<std::int32_t>& units) const;
    // The module number of slot i's unit; -2 when the panel is unknown, -1
    // when the slot is unused.
    virtual std::int32_t moduleOfSlot(std::int32_t table, std::int32_t panel, int slot) const;
    virtual bool leversOf(std::int32_t table, std::int32_t panel, ZelList<OneOpPanelLever>& levers) const;

private:
    const OpPanelMap& m_map;
};

#endif
