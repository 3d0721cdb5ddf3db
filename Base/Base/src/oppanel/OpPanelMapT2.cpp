#include "Base/oppanel/OpPanelMapT2.h"

#include "Base/config/SystemConfiguration.h"
#include "Base/iotable/IoTypes.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"

namespace {

const char kOpPanelMapT2Source[] = "Base\\Base\\Source\\OpPanelMapT2";
constexpr std::int32_t kSecondModuleKeyBase = 1000;
constexpr std::int32_t kAppKeyBase = 6000;

bool listed(const ZelList<std::int32_t>& list, std::int32_t value)
{
    for (std::int32_t entry : list) {
        if (entry == value) {
            return true;
        }
    }
    return false;
}

// The central panel of the display with its decoder units; disables them
// when the display is not active.
void addCentralPanel(SystemConfiguration& configuration, std::int32_t display, std::int32_t type,
                     std::int32_t matrixType, const std::int32_t* units, const std::int32_t* keyBases, int count,
                     const ZelList<std::int32_t>& present, OpPanel& panel)
{
    panel.type = type;
    panel.unit = controlunit::kFirstDisplayModule + display;
    const std::int32_t firstUnit = type == OpPanel::kDecT2Panel ? iounit::kFirstDecT2 : iounit::kFirstDecT3;
    bool allPresent = true;
    for (int slot = 0; slot < count; ++slot) {
        panel.setSlot(slot, units[slot], keyBases[slot], matrixType);
        allPresent = allPresent && listed(present, units[slot] - firstUnit);
    }
    if (!configuration.isDisplayActive(display)) {
        for (int slot = 0; slot < count; ++slot) {
            configuration.removeUnit(units[slot], -1, true);
        }
        return;
    }
    panel.enabled = allPresent ? 1 : 0;
}

} // namespace

void OpPanelMapT2::fill()
{
    reservePanels(0, 3);
    reservePanels(1, 1);
    ZelList<std::int32_t> present;
    m_configuration.getActiveCentralModules(IO_MODULE_DECT2, present);
    for (std::int32_t display = 0; display < 3; ++display) {
        const std::int32_t units[] = {iounit::kFirstDecT2 + 2 * display, iounit::kFirstDecT2 + 2 * display + 1};
        const std::int32_t keyBases[] = {0, kSecondModuleKeyBase};
        OpPanel panel;
        addCentralPanel(m_configuration, display, OpPanel::kDecT2Panel, 0, units, keyBases, 2, present, panel);
        addPanel(display, panel);
    }

    ZelList<std::int32_t> boomUnits;
    m_configuration.getActiveBoomModules(IO_MODULE_DECT2, currentModuleIndex(), boomUnits);
    OpPanel app;
    app.type = OpPanel::kDecT2Panel;
    app.setSlot(0, iounit::kFirstDecT2, kAppKeyBase, 0);
    app.enabled = listed(boomUnits, 0) ? 1 : 0;
    addPanel(4, app);
}

void OpPanelMapT3::fill()
{
    reservePanels(0, 3);
    reservePanels(1, 0);
    ZelList<std::int32_t> present;
    m_configuration.getActiveCentralModules(IO_MODULE_DECT3, present);
    for (std::int32_t display = 0; display < 3; ++display) {
        const std::int32_t units[] = {iounit::kFirstDecT3 + display};
        const std::int32_t keyBases[] = {0};
        OpPanel panel;
        addCentralPanel(m_configuration, display, OpPanel::kDecT3Panel, 2, units, keyBases, 1, present, panel);
        addPanel(display, panel);
    }
}

std::unique_ptr<OpPanelMap> buildOpPanelMap(std::int32_t panelType, SystemConfiguration& configuration)
{
    if (OpPanelMap::exists()) {
        return nullptr;
    }
    std::unique_ptr<OpPanelMap> map;
    if (panelType == 0) {
        map = std::make_unique<OpPanelMapT2>(configuration);
    } else if (panelType == 1) {
        map = std::make_unique<OpPanelMapT3>(configuration);
    } else {
        DebugInfo::reportAssertValue(kOpPanelMapT2Source, __LINE__, panelType);
        return nullptr;
    }
    map->initialise();
    return map;
}
