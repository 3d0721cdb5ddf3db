#include "ZelGeneral/can/OpPanel.h"

#include "ZelBasic/DebugInfo.h"

namespace {

const char kOpPanelSource[] = "OpPanel";

} // namespace

void OpPanel::setSlot(int slot, std::int32_t slotUnit, std::int32_t firstKey, OpPanelKeyMatrixType matrixType)
{
    if (slot < 0 || slot >= kSlots) {
        DebugInfo::reportAssertValue(kOpPanelSource, __LINE__, slot);
        return;
    }
    m_slots[slot].unit = slotUnit;
    m_slots[slot].firstKey = firstKey;
    m_slots[slot].matrixType = matrixType;
}

const OpPanelKeySlot& OpPanel::getSlot(int slot) const
{
    static const OpPanelKeySlot unused;
    if (slot < 0 || slot >= kSlots) {
        DebugInfo::reportAssertValue(kOpPanelSource, __LINE__, slot);
        return unused;
    }
    return m_slots[slot];
}

void OpPanel::buildSlotOrder()
{
    int order[kSlots] = {};
    int used = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (m_slots[slot].unit == -1) {
            continue;
        }
        // Insertion after every slot whose first key is not above this one.
        int at = used;
        while (at > 0 && m_slots[order[at - 1]].firstKey > m_slots[slot].firstKey) {
            order[at] = order[at - 1];
            --at;
        }
        order[at] = slot;
        ++used;
    }
    m_order.setSize(used);
    for (int i = 0; i < used; ++i) {
        m_order[i] = order[i];
    }
}
