// One operator panel of the operator-panel map (OpPanelMap.h) and the
// records it keeps: up to four key slots, each a decoder unit that reads a
// block of the panel's keys from its first key number, and the panel's
// levers. The filler of the map gives every value; the map only stores,
// orders and copies them.
//
//     OpPanel panel;                       // type 0, disabled, unit -1
//     panel.type = OpPanel::kDecT2Panel;
//     panel.setSlot(0, 160, 0, 0);         // unit 160 reads keys 0..
//     panel.setSlot(1, 161, 1000, 0);      // unit 161 reads keys 1000..
#ifndef ZELGENERAL_CAN_OPPANEL_H
#define ZELGENERAL_CAN_OPPANEL_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"

// The key matrix a decoder reads its keys through; -1 when none is given.
typedef std::int32_t OpPanelKeyMatrixType;

struct OneOpPanelLeverAxis {
    std::int32_t number = -1;
    double scale = 1.0;
    std::int32_t offset = 0;
    std::int32_t first = -1;
    std::int32_t second = -1;
};

struct OneOpPanelLeverButton {
    std::int32_t number = -1;
};

// A lever of a panel: three axes, its buttons and the numbers the filler
// gives it.
struct OneOpPanelLever {
    OneOpPanelLever() : axes(3) {}

    ZelVector<OneOpPanelLeverAxis> axes;
    ZelVector<OneOpPanelLeverButton> buttons;
    std::int32_t first = -2;
    std::int32_t second = -1;
    ZelString name;
    std::int32_t third = 0;
    std::int32_t fourth = -1;
    std::int32_t fifth = -1;
};

// The entry of the decoder lookup: the panel a decoder unit belongs to and
// the first key number of its key slot.
struct OpPanelDecData {
    std::int32_t panel = -1;
    std::int32_t firstKey = 0;
};

struct OpPanelKeySlot {
    // The decoder's hardware unit; -1: the slot is unused.
    std::int32_t unit = -1;
    std::int32_t firstKey = 0;
    OpPanelKeyMatrixType matrixType = -1;
};

class OpPanel {
public:
    static constexpr int kSlots = 4;
    // Panel types of the base layouts.
    static constexpr std::int32_t kDecT2Panel = 1;
    static constexpr std::int32_t kMuPanel = 2;
    static constexpr std::int32_t kDecT3Panel = 3;

    // Slot 0..3; another slot is a failed check and changes nothing.
    void setSlot(int slot, std::int32_t unit, std::int32_t firstKey, OpPanelKeyMatrixType matrixType);
    const OpPanelKeySlot& getSlot(int slot) const;

    // The used slots ordered by ascending first key (equal keys keep their
    // slot order); built by the map when it is initialised.
    void buildSlotOrder();
    const ZelVector<int>& getSlotOrder() const { return m_order; }

    std::int32_t type = 0;
    std::int32_t enabled = 0;
    // The panel's own hardware unit.
    std::int32_t unit = -1;
    ZelList<OneOpPanelLever> levers;

private:
    OpPanelKeySlot m_slots[kSlots];
    ZelVector<int> m_order;
};

#endif
