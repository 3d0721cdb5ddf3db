#include "ZelGeneral/can/OpPanelMap.h"

#include <atomic>

#include "ZelBasic/DebugInfo.h"

namespace {

const char kOpPanelMapSource[] = "OpPanelMap";
constexpr std::int32_t kNoMapCheck = 40;
constexpr std::int32_t kSecondMapCheck = 59;
constexpr std::int32_t kSecondInitCheck = 73;
constexpr std::int32_t kUnitOfKeyCheck = 201;
constexpr std::int32_t kUnitOfKeyReducingCheck = 225;
constexpr std::int32_t kModuleNumbersCheck = 302;
constexpr std::int32_t kUnitsCheck = 350;
constexpr std::int32_t kLeversCheck = 374;
constexpr std::int32_t kDummyFillCheck = 30;

std::atomic<OpPanelMap*> g_opPanelMap{nullptr};

bool inSet(std::int32_t set, std::int32_t panel)
{
    return panel >= set * OpPanelMap::kPanelsPerSet && panel < (set + 1) * OpPanelMap::kPanelsPerSet;
}

// The panel and first key of the unit's decoder in the decoder map.
bool decoderOf(const ZelMap<long, OpPanelDecData>& decoders, std::int32_t unit, std::int32_t& panel,
               std::int32_t& firstKey)
{
    OpPanelDecData data;
    if (!decoders.find(unit, data)) {
        return false;
    }
    panel = data.panel;
    firstKey = data.firstKey;
    return true;
}

// The numbers of the map's enabled panels of the type, in map order; answers
// how many.
template <class PanelMap>
std::int32_t enabledPanelsOfType(const PanelMap& map, ZelList<std::int32_t>& panels, std::int32_t type)
{
    panels.clear();
    for (long i = 0; i < map.getCount(); ++i) {
        const OpPanel& panel = *map.getValueAt(i);
        if (panel.enabled != 0 && panel.type == type) {
            panels.addTail(static_cast<std::int32_t>(map.getKeyAt(i)));
        }
    }
    return static_cast<std::int32_t>(panels.count());
}

} // namespace

OpPanelMap::OpPanelMap() : m_initialised(false), m_registered(false)
{
    OpPanelMap* none = nullptr;
    if (g_opPanelMap.compare_exchange_strong(none, this)) {
        m_registered = true;
    } else {
        DebugInfo::reportAssert(kOpPanelMapSource, kSecondMapCheck);
    }
}

OpPanelMap::OpPanelMap(Unregistered) : m_initialised(false), m_registered(false) {}

OpPanelMap::~OpPanelMap()
{
    if (m_registered) {
        g_opPanelMap.store(nullptr);
    }
    clear();
}

OpPanelMap& OpPanelMap::instance()
{
    OpPanelMap* map = g_opPanelMap.load();
    if (map != nullptr) {
        return *map;
    }
    static OpPanelMapDummy* const dummy = new OpPanelMapDummy();
    DebugInfo::reportAssert(kOpPanelMapSource, kNoMapCheck);
    return *dummy;
}

bool OpPanelMap::exists() { return g_opPanelMap.load() != nullptr; }

void OpPanelMap::initialise()
{
    if (m_initialised) {
        DebugInfo::reportAssert(kOpPanelMapSource, kSecondInitCheck);
        return;
    }
    m_initialised = true;
    fill();
    indexSet(0);
    indexSet(1);
}

void OpPanelMap::reservePanels(std::int32_t set, long count)
{
    if (set == 0) {
        m_centralPanels.reserve(count);
    } else if (set == 1) {
        m_appPanels.reserve(count);
    } else {
        DebugInfo::reportAssertValue(kOpPanelMapSource, __LINE__, set);
    }
}

void OpPanelMap::addPanel(std::int32_t index, const OpPanel& panel)
{
    ZelMap<long, OpPanel*>* table = inSet(0, index) ? &m_centralPanels : inSet(1, index) ? &m_appPanels : nullptr;
    if (table == nullptr) {
        DebugInfo::reportAssertValue(kOpPanelMapSource, __LINE__, index);
        return;
    }
    OpPanel* previous = nullptr;
    if (table->find(index, previous)) {
        *previous = panel;
        return;
    }
    if (table->getCount() >= table->getCapacity()) {
        // More panels than reserved.
        DebugInfo::reportAssertValue(kOpPanelMapSource, __LINE__, index);
        return;
    }
    (*table)[index] = new OpPanel(panel);
}

void OpPanelMap::indexSet(std::int32_t set)
{
    ZelMap<long, OpPanel*>& panels = set == 0 ? static_cast<ZelMap<long, OpPanel*>&>(m_centralPanels) : m_appPanels;
    ZelMap<long, OpPanelDecData>& lookup = set == 0 ? m_centralDecoders : m_appDecoders;
    long slots = 0;
    for (long i = 0; i < panels.getCount(); ++i) {
        for (int slot = 0; slot < OpPanel::kSlots; ++slot) {
            if (panels.getValueAt(i)->getSlot(slot).unit != -1) {
                ++slots;
            }
        }
    }
    lookup.reserve(slots);
    for (long i = 0; i < panels.getCount(); ++i) {
        OpPanel& panel = *panels.getValueAt(i);
        for (int slot = 0; slot < OpPanel::kSlots; ++slot) {
            const OpPanelKeySlot& keySlot = panel.getSlot(slot);
            if (keySlot.unit == -1) {
                continue;
            }
            OpPanelDecData data;
            data.panel = static_cast<std::int32_t>(panels.getKeyAt(i));
            data.firstKey = keySlot.firstKey;
            lookup[keySlot.unit] = data;
        }
        panel.buildSlotOrder();
    }
}

void OpPanelMap::clear()
{
    for (long i = 0; i < m_centralPanels.getCount(); ++i) {
        delete m_centralPanels.getValueAt(i);
    }
    for (long i = 0; i < m_appPanels.getCount(); ++i) {
        delete m_appPanels.getValueAt(i);
    }
}

const OpPanel* OpPanelMap::findPanel(std::int32_t set, std::int32_t panel, std::int32_t line) const
{
    OpPanel* found = nullptr;
    if (set == 0) {
        m_centralPanels.find(panel, found);
    } else if (set == 1) {
        m_appPanels.find(panel, found);
    } else {
        DebugInfo::reportAssertValue(kOpPanelMapSource, line, set);
    }
    return found;
}

std::int32_t OpPanelMap::moduleNumberOfUnit(std::int32_t unit)
{
    return unit == -1 ? -1 : static_cast<std::int32_t>(static_cast<std::uint32_t>(unit) & 0xFFFFu);
}

std::int32_t OpPanelMap::panelsOfType(ZelList<std::int32_t>& panels, std::int32_t type) const
{
    return enabledPanelsOfType(m_centralPanels, panels, type);
}

std::int32_t OpPanelMap::appPanelsOfType(ZelList<std::int32_t>& panels, std::int32_t type) const
{
    return enabledPanelsOfType(m_appPanels, panels, type);
}

std::int32_t OpPanelMap::unitOfKeyReducing(std::int32_t set, std::int32_t panelIndex, std::int32_t& key) const
{
    const OpPanel* panel = findPanel(set, panelIndex, kUnitOfKeyReducingCheck);
    if (panel == nullptr) {
        return -1;
    }
    const ZelVector<int>& order = panel->getSlotOrder();
    for (long i = order.getSize() - 1; i >= 0; --i) {
        const OpPanelKeySlot& slot = panel->getSlot(order[i]);
        if (slot.firstKey <= key) {
            key -= slot.firstKey;
            return slot.unit;
        }
    }
    return -1;
}

std::int32_t OpPanelMap::unitOfKey(std::int32_t set, std::int32_t panel, std::int32_t key) const
{
    if (set != 0 && set != 1) {
        DebugInfo::reportAssertValue(kOpPanelMapSource, kUnitOfKeyCheck, set);
        return -1;
    }
    return unitOfKeyReducing(set, panel, key);
}

bool OpPanelMap::decoderData(std::int32_t unit, std::int32_t& panel, std::int32_t& firstKey) const
{
    return decoderOf(m_centralDecoders, unit, panel, firstKey);
}

bool OpPanelMap::appDecoderData(std::int32_t unit, std::int32_t& panel, std::int32_t& firstKey) const
{
    return decoderOf(m_appDecoders, unit, panel, firstKey);
}

std::int32_t OpPanelMap::panelUnit(std::int32_t panelIndex) const
{
    OpPanel* panel = nullptr;
    return m_centralPanels.find(panelIndex, panel) ? panel->unit : -1;
}

std::int32_t OpPanelMap::panelType(std::int32_t panelIndex) const
{
    OpPanel* panel = nullptr;
    if (m_centralPanels.find(panelIndex, panel) || m_appPanels.find(panelIndex, panel)) {
        return panel->type;
    }
    return -1;
}

bool OpPanelMap::moduleNumbersOf(std::int32_t set, std::int32_t panelIndex, ZelList<std::int32_t>& modules) const
{
    modules.clear();
    const OpPanel* panel = findPanel(set, panelIndex, kModuleNumbersCheck);
    if (panel == nullptr) {
        return false;
    }
    for (int slot = 0; slot < OpPanel::kSlots; ++slot) {
        if (panel->getSlot(slot).unit != -1) {
            modules.addTail(moduleNumberOfUnit(panel->getSlot(slot).unit));
        }
    }
    return !modules.isEmpty();
}

bool OpPanelMap::unitsAndMatrixTypesOf(std::int32_t set, std::int32_t panelIndex, ZelList<std::int32_t>& units,
                                       ZelList<OpPanelKeyMatrixType>& types) const
{
    units.clear();
    types.clear();
    const OpPanel* panel = findPanel(set, panelIndex, kUnitsCheck);
    if (panel == nullptr) {
        return false;
    }
    for (int slot = 0; slot < OpPanel::kSlots; ++slot) {
        if (panel->getSlot(slot).unit != -1) {
            units.addTail(panel->getSlot(slot).unit);
            types.addTail(panel->getSlot(slot).matrixType);
        }
    }
    return !units.isEmpty();
}

bool OpPanelMap::leversOf(std::int32_t set, std::int32_t panelIndex, ZelList<OneOpPanelLever>& levers) const
{
    levers.clear();
    const OpPanel* panel = findPanel(set, panelIndex, kLeversCheck);
    if (panel == nullptr) {
        return false;
    }
    levers = panel->levers;
    return !levers.isEmpty();
}

void OpPanelMapDummy::fill()
{
    DebugInfo::reportAssert(kOpPanelMapSource, kDummyFillCheck);
}
