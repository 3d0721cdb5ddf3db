#include "Base/config/SystemConfiguration.h"

#include <cstddef>
#include <cstdio>

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/iotable/IoTypes.h"
#include "Base/module/CurrentModule.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/can/UnitId.h"

namespace {

constexpr const char* kSystemConfigurationSource = "Base\\Base\\Source\\SystemConfiguration";
constexpr long kUnitMapCapacity = 40;
constexpr std::int32_t kBooms = PresenceConfiguration::kBooms;
using Config = SystemConfiguration;

// The central modules of each kind the configuration has items for, as the
// item numbering lays them out.
constexpr std::int32_t kCentralResolvers = SystemConfiguration::CENTRAL_MU_1 - SystemConfiguration::CENTRAL_RES_1;
constexpr std::int32_t kCentralMus = SystemConfiguration::CENTRAL_MUT2_1 - SystemConfiguration::CENTRAL_MU_1;
constexpr std::int32_t kCentralMuT2s = SystemConfiguration::CENTRAL_POWIO_1 - SystemConfiguration::CENTRAL_MUT2_1;
constexpr std::int32_t kCentralPowIos = SystemConfiguration::CENTRAL_PWMIO_1 - SystemConfiguration::CENTRAL_POWIO_1;
constexpr std::int32_t kCentralPwmIos = SystemConfiguration::ITEM_COUNT - SystemConfiguration::CENTRAL_PWMIO_1;

// n within 0..count-1; another is a failed check reported with the line.
bool withinCount(std::int32_t n, std::int32_t count, int line)
{
    if (n < 0 || n >= count) {
        DebugInfo::reportAssertValue(kSystemConfigurationSource, line, n);
        return false;
    }
    return true;
}

} // namespace

constexpr std::array<IoModuleUnitLists, 9> kIoModuleUnitLists{{
    {IO_MODULE_IOT2, iounit::kFirstIoT2, &Config::getActiveCentralIoT2, &Config::getActiveBoomIoT2},
    {IO_MODULE_RESOLVER, iounit::kFirstResolver, &Config::getActiveCentralResolvers, &Config::getActiveBoomResolvers},
    {IO_MODULE_DECT2, iounit::kFirstDecT2, &Config::getActiveCentralDecT2, &Config::getActiveBoomDecT2},
    {IO_MODULE_DECT3, iounit::kFirstDecT3, &Config::getActiveCentralDecT3, &Config::getActiveBoomDecT3},
    {IO_MODULE_POWIO, iounit::kFirstPowIo, &Config::getActiveCentralPowIo, &Config::getActiveBoomPowIo},
    {IO_MODULE_PWMIO, iounit::kFirstPwmIo, &Config::getActiveCentralPwmIo, &Config::getActiveBoomPwmIo},
    {IO_MODULE_MMIIO, iounit::kFirstMmiIo, &Config::getActiveCentralMmiIo, &Config::getActiveBoomMmiIo},
    {IO_MODULE_MU, iounit::kFirstMu, &Config::getActiveCentralMu, nullptr},
    {IO_MODULE_MUT2, iounit::kFirstMuT2, &Config::getActiveCentralMuT2, nullptr},
}};

namespace {

// The position of the module type's lists in kIoModuleUnitLists, or its
// size for a type without.
constexpr std::size_t listsIndexOf(std::int32_t type)
{
    std::size_t index = 0;
    while (index < kIoModuleUnitLists.size() && kIoModuleUnitLists[index].type != type) {
        ++index;
    }
    return index;
}

// The module kinds below the displays and booms, in the order of the
// central module lists, by their position in kIoModuleUnitLists.
constexpr std::size_t kCentralModuleOrder[] = {listsIndexOf(IO_MODULE_IOT2), listsIndexOf(IO_MODULE_RESOLVER),
    listsIndexOf(IO_MODULE_DECT2), listsIndexOf(IO_MODULE_MU), listsIndexOf(IO_MODULE_MUT2),
    listsIndexOf(IO_MODULE_DECT3), listsIndexOf(IO_MODULE_POWIO), listsIndexOf(IO_MODULE_PWMIO),
    listsIndexOf(IO_MODULE_MMIIO)};

constexpr bool everyCentralKindHasLists()
{
    for (std::size_t index : kCentralModuleOrder) {
        if (index == kIoModuleUnitLists.size()) {
            return false;
        }
    }
    return true;
}
static_assert(everyCentralKindHasLists(), "every central module kind has its unit lists");

} // namespace

const IoModuleUnitLists* ioModuleUnitListsOf(std::int32_t type)
{
    const std::size_t index = listsIndexOf(type);
    return index < kIoModuleUnitLists.size() ? &kIoModuleUnitLists[index] : nullptr;
}

SystemConfiguration::SystemConfiguration() : SystemConfiguration(UnitStatusClient()) {}

SystemConfiguration::SystemConfiguration(const UnitStatusClient& unitStatus)
    : PresenceConfiguration(kCfgId, ITEM_COUNT, kSystemConfigurationSource), m_unitStatus(unitStatus), m_units(kUnitMapCapacity)
{
    const char* displays[kDisplays] = {"DISP_1", "DISP_2", "DISP_3"};
    for (std::int32_t d = 0; d < kDisplays; ++d) {
        addItem(DISP_1 + d, displays[d], -1, 1, 0);
        m_units.insert(controlunit::kFirstDisplayModule + d, DISP_1 + d);
    }
    addItem(CCI_1, "CCI_1", -1, 1, 0);
    m_units.insert(controlunit::kCciModule, CCI_1);
    addItem(PCCARD_ON_APP, "PCCARD_ON_APP", 0, 1, 0);
    char name[32];
    for (std::int32_t b = 0; b < kBooms; ++b) {
        std::snprintf(name, sizeof name, "BOOM_%d", static_cast<int>(b + 1));
        addItem(BOOM_1 + b, name, -1, 1, b == 0 ? 1 : 0);
        m_units.insert(b, BOOM_1 + b);
    }
    // The central modules' items in this order, "<names>1" up, one per
    // unit from the kind's first.
    const struct {
        std::int32_t index;
        std::int32_t count;
        const char* names;
        std::int32_t unit;
    } central[] = {{CENTRAL_RES_1, kCentralResolvers, "CENTRAL_RES_%d", iounit::kFirstResolver},
                   {CENTRAL_MU_1, kCentralMus, "CENTRAL_MU_%d", iounit::kFirstMu},
                   {CENTRAL_MUT2_1, kCentralMuT2s, "CENTRAL_MUT2_%d", iounit::kFirstMuT2},
                   {CENTRAL_POWIO_1, kCentralPowIos, "CENTRAL_POWIO_%d", iounit::kFirstPowIo},
                   {CENTRAL_PWMIO_1, kCentralPwmIos, "CENTRAL_PWMIO_%d", iounit::kFirstPwmIo}};
    for (const auto& group : central) {
        addItems(group.index, group.count, group.names);
        for (std::int32_t p = 0; p < group.count; ++p) {
            m_units.insert(group.unit + p, group.index + p);
        }
    }
    if (getBitsFree() < 0) {
        DebugInfo::reportAssertValue(kSystemConfigurationSource, 85, getBitsFree());
    }
    m_config1 = std::make_unique<SystemConfiguration1>();
    m_config2 = std::make_unique<SystemConfiguration2>();
    m_config3 = std::make_unique<SystemConfiguration3>();
    m_config4 = std::make_unique<SystemConfiguration4>();
    m_config5 = std::make_unique<SystemConfiguration5>();
    m_config6 = std::make_unique<SystemConfiguration6>();
    m_config7 = std::make_unique<SystemConfiguration7>();
    m_config8 = std::make_unique<SystemConfiguration8>();
    SystemConfigurationProvider::instance()->setConfiguration(this);
}

SystemConfiguration::~SystemConfiguration()
{
    SystemConfigurationProvider* provider = SystemConfigurationProvider::instance();
    if (&provider->getConfiguration() == this) {
        provider->setConfiguration(nullptr);
    }
}

std::array<PresenceConfiguration*, 7> SystemConfiguration::modulePresence()
{
    return {m_config2.get(), m_config3.get(), m_config4.get(), m_config5.get(),
            m_config6.get(), m_config7.get(), m_config8.get()};
}

const SystemConfiguration* SystemConfiguration::installed()
{
    return dynamic_cast<const SystemConfiguration*>(&SystemConfigurationProvider::instance()->getConfiguration());
}

void SystemConfiguration::accept()
{
    setLoaded();
    for (PresenceConfiguration* part : modulePresence()) {
        part->accept();
    }
}

void SystemConfiguration::restoreDefaults()
{
    Configuration::restoreDefaults();
    for (PresenceConfiguration* part : modulePresence()) {
        part->restoreDefaults();
    }
}

bool SystemConfiguration::isDisplayConfigured(std::int32_t display) const
{
    return withinCount(display, kDisplays, 552) && value(DISP_1 + display) != 0;
}

bool SystemConfiguration::isDisplayActive(std::int32_t display) const
{
    return withinCount(display, kDisplays, 595) && value(DISP_1 + display) > 0;
}

bool SystemConfiguration::isBoomConfigured(std::int32_t boom) const
{
    return withinCount(boom, kBooms, 534) && value(BOOM_1 + boom) != 0;
}

bool SystemConfiguration::isBoomActive(HwUnitNo boom) const
{
    return withinCount(boom, kBooms, 577) && value(BOOM_1 + boom) > 0;
}

bool SystemConfiguration::isCentralUnitAlive(std::int32_t unit) const
{
    return unitAlive(unit, -1);
}

bool SystemConfiguration::unitAlive(std::int32_t unit, std::int32_t boom) const
{
    return m_unitStatus.isAlive(makeUnitId(unit, boom));
}

bool SystemConfiguration::isModuleAlive(std::int32_t moduleNumber) const
{
    return m_unitStatus.isAlive(makeUnitId(moduleNumber));
}

std::int32_t SystemConfiguration::getActiveDisplays(ZelList<std::int32_t>& list) const
{
    return listPresent(DISP_1, kDisplays, list);
}

std::int32_t SystemConfiguration::getActiveBoomUnits(ZelList<HwUnitNo>& list) const
{
    return listPresent(BOOM_1, kBooms, list);
}

std::int32_t SystemConfiguration::getConfiguredBoomUnits(ZelList<HwUnitNo>& list) const
{
    list.clear();
    for (std::int32_t b = 0; b < kBooms; ++b) {
        if (value(BOOM_1 + b) != 0) {
            list.addTail(b);
        }
    }
    return static_cast<std::int32_t>(list.count());
}

std::int32_t SystemConfiguration::getActiveCentralResolvers(ZelList<std::int32_t>& list) const
{
    return listPresent(CENTRAL_RES_1, kCentralResolvers, list);
}

std::int32_t SystemConfiguration::getActiveCentralMu(ZelList<std::int32_t>& list) const
{
    return listPresent(CENTRAL_MU_1, kCentralMus, list);
}

std::int32_t SystemConfiguration::getActiveCentralMuT2(ZelList<std::int32_t>& list) const
{
    return listPresent(CENTRAL_MUT2_1, kCentralMuT2s, list);
}

std::int32_t SystemConfiguration::getActiveCentralPowIo(ZelList<std::int32_t>& list) const
{
    return listPresent(CENTRAL_POWIO_1, kCentralPowIos, list);
}

std::int32_t SystemConfiguration::getActiveCentralPwmIo(ZelList<std::int32_t>& list) const
{
    return listPresent(CENTRAL_PWMIO_1, kCentralPwmIos, list);
}

std::int32_t SystemConfiguration::getActiveCentralIoT2(ZelList<std::int32_t>& list) const
{
    return m_config4->listCentralIoT2Modules(list);
}

std::int32_t SystemConfiguration::getActiveCentralDecT2(ZelList<std::int32_t>& list) const
{
    return m_config4->listCentralModules(list);
}

std::int32_t SystemConfiguration::getActiveCentralDecT3(ZelList<std::int32_t>& list) const
{
    return m_config5->listCentralModules(list);
}

std::int32_t SystemConfiguration::getActiveCentralMmiIo(ZelList<std::int32_t>& list) const
{
    return m_config8->listCentralModules(list);
}

std::int32_t SystemConfiguration::getActiveBoomIoT2(std::int32_t boom, ZelList<std::int32_t>& list) const
{
    return m_config3->listBoomModules(boom, list);
}

std::int32_t SystemConfiguration::getActiveBoomDecT2(std::int32_t boom, ZelList<std::int32_t>& list) const
{
    return m_config4->listBoomModules(boom, list);
}

std::int32_t SystemConfiguration::getActiveBoomDecT3(std::int32_t boom, ZelList<std::int32_t>& list) const
{
    return m_config5->listBoomModules(boom, list);
}

std::int32_t SystemConfiguration::getActiveBoomResolvers(std::int32_t boom, ZelList<std::int32_t>& list) const
{
    return m_config2->listBoomModules(boom, list);
}

std::int32_t SystemConfiguration::getActiveBoomPowIo(std::int32_t boom, ZelList<std::int32_t>& list) const
{
    return m_config6->listBoomModules(boom, list);
}

std::int32_t SystemConfiguration::getActiveBoomPwmIo(std::int32_t boom, ZelList<std::int32_t>& list) const
{
    return m_config7->listBoomModules(boom, list);
}

std::int32_t SystemConfiguration::getActiveBoomMmiIo(std::int32_t boom, ZelList<std::int32_t>& list) const
{
    return m_config8->listBoomModules(boom, list);
}

std::int32_t SystemConfiguration::getDccmApps(ZelList<std::int32_t>& list) const
{
    return m_config4->listDccmApplications(list);
}

void SystemConfiguration::appendModules(std::int32_t moduleType, const ZelList<std::int32_t>& positions,
                                        ZelList<std::int32_t>& list) const
{
    for (std::int32_t position : positions) {
        list.addTail(getModuleNumber(moduleType, position));
    }
}

std::int32_t SystemConfiguration::getActiveMainModuleNumbers(ZelList<std::int32_t>& list) const
{
    list.clear();
    ZelList<std::int32_t> positions;
    getActiveDisplays(positions);
    appendModules(controlunit::kDisplayType, positions, list);
    getActiveBoomUnits(positions);
    appendModules(controlunit::kBoomType, positions, list);
    if (isCciActive()) {
        list.addTail(controlunit::kCciModule);
    }
    return static_cast<std::int32_t>(list.count());
}

std::int32_t SystemConfiguration::getAllMainModuleNumbers(ZelList<std::int32_t>& list) const
{
    list.clear();
    for (std::int32_t module : {0, 1, 2, 3, 10, 11, 12, 7}) {
        list.addTail(module);
    }
    return static_cast<std::int32_t>(list.count());
}

std::int32_t SystemConfiguration::getCentralModuleNumbers(ZelList<std::int32_t>& list) const
{
    list.clear();
    ZelList<std::int32_t> positions;
    getActiveDisplays(positions);
    appendModules(controlunit::kDisplayType, positions, list);
    getActiveBoomUnits(positions);
    appendModules(controlunit::kBoomType, positions, list);
    for (std::size_t index : kCentralModuleOrder) {
        const IoModuleUnitLists& kind = kIoModuleUnitLists[index];
        (this->*kind.central)(positions);
        appendModules(kind.type, positions, list);
    }
    if (isCciActive()) {
        list.addTail(controlunit::kCciModule);
    }
    return static_cast<std::int32_t>(list.count());
}

std::int32_t SystemConfiguration::getBoomModuleNumbers(std::int32_t boom, ZelList<std::int32_t>& list) const
{
    list.clear();
    ZelList<std::int32_t> positions;
    for (const IoModuleUnitLists& kind : kIoModuleUnitLists) {
        if (kind.boom != nullptr) {
            (this->*kind.boom)(boom, positions);
            appendModules(kind.type, positions, list);
        }
    }
    return static_cast<std::int32_t>(list.count());
}

bool SystemConfiguration::areAllConfiguredUnitsAlive() const
{
    if (!isLoaded()) {
        DebugInfo::reportAssert(kSystemConfigurationSource, 157);
    }
    ZelList<std::int32_t> positions;
    const auto allAlive = [this, &positions](std::int32_t base, std::int32_t boom) {
        for (std::int32_t position : positions) {
            if (!unitAlive(base + position, boom)) {
                return false;
            }
        }
        return true;
    };
    if (isCciActive() && !unitAlive(controlunit::kCciModule, -1)) {
        return false;
    }
    getActiveDisplays(positions);
    if (!allAlive(controlunit::kFirstDisplayModule, -1)) {
        return false;
    }
    for (std::size_t index : kCentralModuleOrder) {
        const IoModuleUnitLists& kind = kIoModuleUnitLists[index];
        (this->*kind.central)(positions);
        if (!allAlive(kind.firstUnit, -1)) {
            return false;
        }
    }
    ZelList<std::int32_t> booms;
    getActiveBoomUnits(booms);
    for (std::int32_t boom : booms) {
        if (!unitAlive(boom, -1)) {
            return false;
        }
        for (const IoModuleUnitLists& kind : kIoModuleUnitLists) {
            if (kind.boom == nullptr) {
                continue;
            }
            (this->*kind.boom)(boom, positions);
            if (!allAlive(kind.firstUnit, boom)) {
                return false;
            }
        }
    }
    return true;
}

void SystemConfiguration::disableEntry(std::int32_t index)
{
    // An entry that is not configured stays so.
    if (value(index) != 0) {
        item(index).value = -1;
    }
}

void SystemConfiguration::disableDisplay(std::int32_t display)
{
    if (isConfigurationChecked()) {
        DebugInfo::reportAssertValue(kSystemConfigurationSource, 463, display);
        return;
    }
    if (withinCount(display, kDisplays, 478)) {
        disableEntry(DISP_1 + display);
    }
}

void SystemConfiguration::disableCci()
{
    if (isConfigurationChecked()) {
        DebugInfo::reportAssert(kSystemConfigurationSource, 486);
        return;
    }
    disableEntry(CCI_1);
}

void SystemConfiguration::disableBoom(std::int32_t boom)
{
    if (isConfigurationChecked()) {
        DebugInfo::reportAssertValue(kSystemConfigurationSource, 496, boom);
        return;
    }
    if (withinCount(boom, kBooms, 514)) {
        disableEntry(BOOM_1 + boom);
    }
}

void SystemConfiguration::removeUnit(std::int32_t unit, std::int32_t boom, bool force)
{
    if (isConfigurationChecked() && !force) {
        DebugInfo::reportAssertValue(kSystemConfigurationSource, 649, unit);
        return;
    }
    if (boom == -1) {
        std::int32_t index = -1;
        if (m_units.find(unit, index)) {
            disableEntry(index);
            return;
        }
        m_config4->disableModule(unit, -1, force);
        m_config5->disableModule(unit, -1, force);
        m_config8->disableModule(unit, -1, force);
        return;
    }
    if (!withinCount(boom, kBooms, 686)) {
        return;
    }
    for (PresenceConfiguration* part : modulePresence()) {
        part->disableModule(unit, boom, force);
    }
}
