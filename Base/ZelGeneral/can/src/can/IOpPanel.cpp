#include "ZelGeneral/can/IOpPanel.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/OpPanelMap.h"

namespace {

const char kIOpPanelSource[] = "IOpPanel";
const char kOpPanelMapQuerySource[] = "OpPanelMap";
constexpr std::int32_t kTableOfCheck = 74;
constexpr std::int32_t kUnitsOfCheck = 326;
constexpr std::int32_t kModuleOfSlotCheck = 399;

std::int32_t moduleIndexOfNumber(std::int32_t module)
{
    if (module < 0) {
        return -1;
    }
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(module);
}

} // namespace

IOpPanel::IOpPanel() : m_map(OpPanelMap::instance()) {}

IOpPanel::IOpPanel(const OpPanelMap& map) : m_map(map) {}

std::int32_t IOpPanel::panelsOfType(ZelList<std::int32_t>& panels, std::int32_t type) const
{
    return m_map.panelsOfType(panels, type);
}

std::int32_t IOpPanel::appPanelsOfType(ZelList<std::int32_t>& panels, std::int32_t type) const
{
    return m_map.appPanelsOfType(panels, type);
}

std::int32_t IOpPanel::moduleOfKey(std::int32_t table, std::int32_t panel, std::int32_t& key) const
{
    return OpPanelMap::moduleNumberOfUnit(m_map.unitOfKeyReducing(table, panel, key));
}

std::int32_t IOpPanel::moduleIndexOfKey(std::int32_t table, std::int32_t panel, std::int32_t& key) const
{
    return moduleIndexOfNumber(moduleOfKey(table, panel, key));
}

std::int32_t IOpPanel::unitOfKey(std::int32_t table, std::int32_t panel, std::int32_t& key) const
{
    return m_map.unitOfKeyReducing(table, panel, key);
}

std::int32_t IOpPanel::tableOf(std::int32_t panel) const
{
    if (panel >= 0 && panel < OpPanelMap::kPanelsPerSet) {
        return 0;
    }
    if (panel >= OpPanelMap::kPanelsPerSet && panel < 2 * OpPanelMap::kPanelsPerSet) {
        return 1;
    }
    DebugInfo::reportAssertValue(kIOpPanelSource, kTableOfCheck, panel);
    return 0;
}

std::int32_t IOpPanel::unitAt(std::int32_t table, std::int32_t panel, std::int32_t key) const
{
    return m_map.unitOfKey(table, panel, key);
}

std::int32_t IOpPanel::moduleAt(std::int32_t table, std::int32_t panel, std::int32_t key) const
{
    return OpPanelMap::moduleNumberOfUnit(m_map.unitOfKey(table, panel, key));
}

std::int32_t IOpPanel::moduleIndexAt(std::int32_t table, std::int32_t panel, std::int32_t key) const
{
    return moduleIndexOfNumber(moduleAt(table, panel, key));
}

bool IOpPanel::findCentralKeyBase(std::int32_t module, std::int32_t& panel, std::int32_t& keyBase) const
{
    return m_map.decoderData(module, panel, keyBase);
}

bool IOpPanel::findAppKeyBase(std::int32_t module, std::int32_t& panel, std::int32_t& keyBase) const
{
    return m_map.appDecoderData(module, panel, keyBase);
}

std::int32_t IOpPanel::panelUnit(std::int32_t panel) const { return m_map.panelUnit(panel); }

std::int32_t IOpPanel::panelModule(std::int32_t panel) const
{
    return OpPanelMap::moduleNumberOfUnit(m_map.panelUnit(panel));
}

std::int32_t IOpPanel::panelTypeOf(std::int32_t panel) const { return m_map.panelType(panel); }

bool IOpPanel::modulesOf(std::int32_t table, std::int32_t panel, ZelList<std::int32_t>& modules) const
{
    return m_map.moduleNumbersOf(table, panel, modules);
}

bool IOpPanel::unitsOf(std::int32_t table, std::int32_t panel, ZelList<std::int32_t>& units) const
{
    units.clear();
    if (table != 0 && table != 1) {
        DebugInfo::reportAssertValue(kOpPanelMapQuerySource, kUnitsOfCheck, table);
        return false;
    }
    ZelList<OpPanelKeyMatrixType> types;
    return m_map.unitsAndMatrixTypesOf(table, panel, units, types);
}

std::int32_t IOpPanel::moduleOfSlot(std::int32_t table, std::int32_t panel, int slot) const
{
    if (table != 0 && table != 1) {
        DebugInfo::reportAssertValue(kOpPanelMapQuerySource, kModuleOfSlotCheck, table);
        return -2;
    }
    const OpPanel* found = m_map.findPanel(table, panel, kModuleOfSlotCheck);
    if (found == nullptr) {
        return -2;
    }
    return OpPanelMap::moduleNumberOfUnit(found->getSlot(slot).unit);
}

bool IOpPanel::leversOf(std::int32_t table, std::int32_t panel, ZelList<OneOpPanelLever>& levers) const
{
    return m_map.leversOf(table, panel, levers);
}
