// Test helper: an enabled operator panel of a type with its key slots, from
// slot 0 on, as a panel map's fill() adds it:
//     addPanel(0, enabledPanel(OpPanel::kDecT2Panel, {{160, 0, 0}, {161, 1000, 0}}));
#ifndef ZELGENERAL_TESTS_CAN_PANELSUPPORT_H
#define ZELGENERAL_TESTS_CAN_PANELSUPPORT_H

#include <cstdint>
#include <initializer_list>

#include "ZelGeneral/can/OpPanel.h"

inline OpPanel enabledPanel(std::int32_t type, std::initializer_list<OpPanelKeySlot> slots)
{
    OpPanel panel;
    panel.type = type;
    panel.enabled = 1;
    int slot = 0;
    for (const OpPanelKeySlot& keys : slots) {
        panel.setSlot(slot++, keys.unit, keys.firstKey, keys.matrixType);
    }
    return panel;
}

#endif
