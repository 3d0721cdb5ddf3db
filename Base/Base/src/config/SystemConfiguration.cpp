/*
 * Knows which units the system consists of: displays, booms, the CCI unit and the modules of every
 * described type. Its own items cover the units on the central net that belong to configuration 0,
 * and further PresenceConfiguration objects, which it owns, hold the rest. Module type
 * descriptions tell where a type's items are, so queries go from type code to description to
 * configuration to item range. The constructor registers the object with
 * SystemConfigurationProvider, through which installed() finds it. Entries can be disabled until
 * the configuration has been checked, and after that only by force.
 */
#include "Base/config/SystemConfiguration.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <tuple>
#include <utility>
#include <vector>

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/iomodules/DccmLayout.h"
#include "Base/iomodules/DecT2Layout.h"
#include "Base/iomodules/DecT3Layout.h"
#include "Base/iomodules/IoModuleTypes.h"
#include "Base/iomodules/IoT2Layout.h"
#include "Base/iomodules/MmiIoLayout.h"
#include "Base/iomodules/MuLayout.h"
#include "Base/iomodules/PowIoLayout.h"
#include "Base/iomodules/PwmIoLayout.h"
#include "Base/iomodules/ResolverLayout.h"
#include "Base/module/CurrentModule.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/can/UnitId.h"

namespace {

constexpr const char* kSystemConfigurationSource = "Base\\Base\\Source\\SystemConfiguration";
constexpr long kUnitMapCapacity = 40;
constexpr std::int32_t kBooms = PresenceConfiguration::kBooms;

// n within 0..count-1; another is a failed check reported with the line.
bool withinCount(std::int32_t n, std::int32_t count, int line)
{
    if (n < 0 || n >= count) {
        DebugInfo::reportAssertValue(kSystemConfigurationSource, line, n);
        return false;
    }
    return true;
}

// Every description's presence items name a configuration of SYSCONF.TXT:
// 0 the system configuration's own, 1.. those of PresenceConfigurations.
constexpr bool namesPresenceConfiguration(const IoPresenceItems& items)
{
    return !items.exists() ||
        (items.configuration >= 0 && items.configuration <= static_cast<std::int32_t>(kPresenceConfigurations));
}
// Expands to one compile-time check per entry of the module type list, so a new description with a
// wrong configuration number stops the build and not the running system.
#define KALDER_PRESENCE_CHECK(Name, constant, code, centralPlace)                                                      \
    static_assert(namesPresenceConfiguration(IoModuleDescriptionOf<constant>::kType->central) &&                       \
                      namesPresenceConfiguration(IoModuleDescriptionOf<constant>::kType->boom),                        \
                  "the description of " #Name " names a SYSCONF.TXT configuration that does not exist");
KALDER_IO_MODULE_TYPES(KALDER_PRESENCE_CHECK)
#undef KALDER_PRESENCE_CHECK

// The presence configurations other than the system configuration's own
// that hold central modules, each once, in the order of the list: those
// the descriptions name for their central positions.
std::vector<std::int32_t> centralPresenceConfigurations()
{
    std::vector<std::int32_t> configurations;
    for (const IoModuleType* type : allIoModuleTypes()) {
        const std::int32_t configuration = type->central.configuration;
        // Configuration 0 is left out because removeUnit finds its items through m_units. Several
        // types may share a configuration, and the search keeps it from being listed twice.
        if (type->central.exists() && configuration != 0 &&
            std::find(configurations.begin(), configurations.end(), configuration) == configurations.end()) {
            configurations.push_back(configuration);
        }
    }
    return configurations;
}

// The module types below the displays and booms, in the order of the
// central module lists: the types of the list with a central place, by
// that place.
constexpr std::size_t centralTypeCount()
{
    std::size_t count = 0;
    for (const IoModuleTypeEntry& type : kIoModuleTypeEntries) {
        count += type.centralPlace >= 0 ? 1 : 0;
    }
    return count;
}

// Marks errors with negative values: -1 for a place nobody takes and -2 for one taken more than
// once. With the places 0, 1 and 1 the array has three entries; the second ends as -2 and the
// third stays -1. This relies on type codes not being negative.
constexpr std::array<std::int32_t, centralTypeCount()> centralModuleOrder()
{
    std::array<std::int32_t, centralTypeCount()> order{};
    for (std::size_t place = 0; place < order.size(); ++place) {
        order[place] = -1;
        for (const IoModuleTypeEntry& type : kIoModuleTypeEntries) {
            if (type.centralPlace == static_cast<std::int32_t>(place)) {
                order[place] = order[place] == -1 ? type.code : -2;
            }
        }
    }
    return order;
}

constexpr std::array<std::int32_t, centralTypeCount()> kCentralModuleOrder = centralModuleOrder();

// Either marker makes the assertion below fail, so code that walks kCentralModuleOrder meets real
// type codes only.
constexpr bool everyCentralPlaceOnce()
{
    for (std::int32_t type : kCentralModuleOrder) {
        if (type < 0) {
            return false;
        }
    }
    return true;
}
static_assert(everyCentralPlaceOnce(), "the central places of the module types run from 0, one type each");

// SystemConfiguration1..8 in the slots 0..7, one of each class of
// PresenceConfigurations.
template <std::size_t... Slot>
void makePresenceConfigurations(std::array<std::unique_ptr<PresenceConfiguration>, kPresenceConfigurations>& configs,
                                std::index_sequence<Slot...>)
{
    ((configs[Slot] = std::make_unique<std::tuple_element_t<Slot, PresenceConfigurations>>()), ...);
}

} // namespace

// Uses a default UnitStatusClient for the questions about which units are alive.
SystemConfiguration::SystemConfiguration() : SystemConfiguration(UnitStatusClient()) {}

// Adds the items and, along with them, fills m_units, which maps a unit's number on the central
// net to its item index. Displays, booms, the CCI unit and central modules share this one map, so
// their number ranges must not overlap.
SystemConfiguration::SystemConfiguration(const UnitStatusClient& unitStatus)
    : PresenceConfiguration(kCfgId, ITEM_COUNT, kSystemConfigurationSource), m_unitStatus(unitStatus), m_units(kUnitMapCapacity)
{
    const char* displays[kDisplays] = {"DISP_1", "DISP_2", "DISP_3"};
    for (std::int32_t d = 0; d < kDisplays; ++d) {
        // The minimum is -1 and not 0, so a disabled display is still sent as disabled;
        // PresenceConfiguration::encode lifts only values below the minimum.
        addItem(DISP_1 + d, displays[d], -1, 1, 0);
        m_units.insert(controlunit::kFirstDisplayModule + d, DISP_1 + d);
    }
    addItem(CCI_1, "CCI_1", -1, 1, 0);
    m_units.insert(controlunit::kCciModule, CCI_1);
    // Not entered in m_units, so removeUnit cannot reach it.
    addItem(PCCARD_ON_APP, "PCCARD_ON_APP", 0, 1, 0);
    char name[32];
    for (std::int32_t b = 0; b < kBooms; ++b) {
        std::snprintf(name, sizeof name, "BOOM_%d", static_cast<int>(b + 1));
        // Only the first boom is present by default.
        addItem(BOOM_1 + b, name, -1, 1, b == 0 ? 1 : 0);
        m_units.insert(b, BOOM_1 + b);
    }
    // The central modules' items that are this configuration's own, one
    // per unit of the type.
    for (const IoModuleType* type : allIoModuleTypes()) {
        const IoPresenceItems& items = type->central;
        if (items.configuration != 0) {
            continue;
        }
        addItems(items.firstItem, type->units, items.pattern);
        for (std::int32_t p = 0; p < type->units; ++p) {
            m_units.insert(type->firstModuleNumber + p, items.firstItem + p);
        }
    }
    // Has to follow the last addItem, since it judges the space left after all of them.
    if (getBitsFree() < 0) {
        DebugInfo::reportAssertValue(kSystemConfigurationSource, 85, getBitsFree());
    }
    makePresenceConfigurations(m_configs, std::make_index_sequence<kPresenceConfigurations>());
    // The static casts depend on the order of PresenceConfigurations: slot 0 must hold
    // SystemConfiguration1 and slot 3 SystemConfiguration4.
    m_config1 = static_cast<SystemConfiguration1*>(m_configs[0].get());
    m_config4 = static_cast<SystemConfiguration4*>(m_configs[3].get());
    SystemConfigurationProvider::instance()->setConfiguration(this);
}

// Withdraws the registration only if it still points to this object. If another configuration has
// been registered since, it stays in place.
SystemConfiguration::~SystemConfiguration()
{
    SystemConfigurationProvider* provider = SystemConfigurationProvider::instance();
    if (&provider->getConfiguration() == this) {
        provider->setConfiguration(nullptr);
    }
}

// Starts at slot 1, so configuration 1 is not among the parts. Whatever loops over this result,
// such as accept, restoreDefaults and the boom branch of removeUnit, leaves that one out.
SystemConfiguration::ModulePresence SystemConfiguration::modulePresence()
{
    ModulePresence parts{};
    for (std::size_t n = 0; n < parts.size(); ++n) {
        parts[n] = m_configs[n + 1].get();
    }
    return parts;
}

// Reuses the const overload so the mapping exists once. Casting the const away is legitimate
// because this object is not const here.
PresenceConfiguration& SystemConfiguration::presence(std::int32_t configuration)
{
    const SystemConfiguration& self = *this;
    return const_cast<PresenceConfiguration&>(self.presence(configuration));
}

// Number 0 means this object and n means slot n - 1, so 4 gives m_configs[3]. A number out of
// range is reported and answered with this object, so callers always get a usable reference.
const PresenceConfiguration& SystemConfiguration::presence(std::int32_t configuration) const
{
    if (configuration == 0 || !withinCount(configuration - 1, static_cast<std::int32_t>(m_configs.size()), __LINE__)) {
        return *this;
    }
    return *m_configs[static_cast<std::size_t>(configuration - 1)];
}

// Gives null if the provider currently holds a configuration of another class.
const SystemConfiguration* SystemConfiguration::installed()
{
    return dynamic_cast<const SystemConfiguration*>(&SystemConfigurationProvider::instance()->getConfiguration());
}

// Marks this configuration as loaded before its parts accept theirs.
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

// Configured includes disabled: a value of -1 counts here but not in isDisplayActive, which wants
// a value above 0. The range test comes first, so an item outside the displays is never read.
bool SystemConfiguration::isDisplayConfigured(std::int32_t display) const
{
    return withinCount(display, kDisplays, 552) && value(DISP_1 + display) != 0;
}

bool SystemConfiguration::isDisplayActive(std::int32_t display) const
{
    return withinCount(display, kDisplays, 595) && value(DISP_1 + display) > 0;
}

// Follows the same rule as the displays: a disabled boom is still configured but no longer active.
bool SystemConfiguration::isBoomConfigured(std::int32_t boom) const
{
    return withinCount(boom, kBooms, 534) && value(BOOM_1 + boom) != 0;
}

bool SystemConfiguration::isBoomActive(HwUnitNo boom) const
{
    return withinCount(boom, kBooms, 577) && value(BOOM_1 + boom) > 0;
}

// Boom -1 stands for the central net.
bool SystemConfiguration::isCentralUnitAlive(std::int32_t unit) const
{
    return unitAlive(unit, -1);
}

bool SystemConfiguration::unitAlive(std::int32_t unit, std::int32_t boom) const
{
    return m_unitStatus.isAlive(makeUnitId(unit, boom));
}

// Takes a system-wide module number, unlike unitAlive, which wants the number on a net together
// with that net.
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

// Unlike getActiveBoomUnits this keeps disabled booms, so the two lists differ once a boom has
// been disabled.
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

// The list receives positions within the type, counted from 0; appendModules turns them into
// module numbers. An unknown type, or one without central items, gives an empty list and 0.
std::int32_t SystemConfiguration::getActiveCentralModules(std::int32_t typeCode, ZelList<std::int32_t>& list) const
{
    const IoModuleType* type = ioModuleTypeOf(typeCode);
    if (type == nullptr || !type->central.exists()) {
        list.clear();
        return 0;
    }
    return presence(type->central.configuration).listPresent(type->central.firstItem, type->units, list);
}

std::int32_t SystemConfiguration::getActiveBoomModules(std::int32_t typeCode, std::int32_t boom,
                                                       ZelList<std::int32_t>& list) const
{
    const IoModuleType* type = ioModuleTypeOf(typeCode);
    if (type == nullptr || !type->boom.exists()) {
        list.clear();
        return 0;
    }
    // The boom's range is checked in listBoomModules, which reports a wrong one and returns an
    // empty list.
    return presence(type->boom.configuration).listBoomModules(boom, list);
}

// Adds to the list without clearing it, so callers can collect several types one after the other.
void SystemConfiguration::appendModules(std::int32_t moduleType, const ZelList<std::int32_t>& positions,
                                        ZelList<std::int32_t>& list) const
{
    for (std::int32_t position : positions) {
        list.addTail(getModuleNumber(moduleType, position));
    }
}

std::int32_t SystemConfiguration::getActiveMainModuleNumbers(ZelList<std::int32_t>& list) const
{
    return listModuleNumbers(false, list);
}

// A fixed list that does not look at the items, so it also names modules that are absent or
// disabled.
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
    return listModuleNumbers(true, list);
}

// The order is fixed: displays, booms, then central modules by their central place if asked for,
// and the CCI module last. Disabled units do not appear.
std::int32_t SystemConfiguration::listModuleNumbers(bool centralModules, ZelList<std::int32_t>& list) const
{
    list.clear();
    ZelList<std::int32_t> positions;
    // One list serves all the queries in turn, as each of them clears it before filling it.
    getActiveDisplays(positions);
    appendModules(controlunit::kDisplayType, positions, list);
    getActiveBoomUnits(positions);
    appendModules(controlunit::kBoomType, positions, list);
    if (centralModules) {
        for (std::int32_t type : kCentralModuleOrder) {
            getActiveCentralModules(type, positions);
            appendModules(type, positions, list);
        }
    }
    if (isCciActive()) {
        list.addTail(controlunit::kCciModule);
    }
    return static_cast<std::int32_t>(list.count());
}

// The numbers are made from type and position alone, so equal positions on two booms give equal
// numbers. A caller that handles several booms has to keep track of the boom itself.
std::int32_t SystemConfiguration::getBoomModuleNumbers(std::int32_t boom, ZelList<std::int32_t>& list) const
{
    list.clear();
    ZelList<std::int32_t> positions;
    for (const IoModuleType* type : allIoModuleTypes()) {
        if (type->boom.exists()) {
            getActiveBoomModules(type->typeCode, boom, positions);
            appendModules(type->typeCode, positions, list);
        }
    }
    return static_cast<std::int32_t>(list.count());
}

// Asks for active units only, so a disabled unit that is silent does not make the result false.
// Stops at the first unit that is not alive.
bool SystemConfiguration::areAllConfiguredUnitsAlive() const
{
    // Reported but not fatal: the check continues with the values the items hold at that point.
    if (!isLoaded()) {
        DebugInfo::reportAssert(kSystemConfigurationSource, 157);
    }
    ZelList<std::int32_t> positions;
    // Captures positions by reference, so it judges whatever the latest list query put there. Each
    // call must directly follow the query it belongs to.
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
    for (std::int32_t typeCode : kCentralModuleOrder) {
        getActiveCentralModules(typeCode, positions);
        if (!allAlive(ioModuleTypeOf(typeCode)->firstModuleNumber, -1)) {
            return false;
        }
    }
    ZelList<std::int32_t> booms;
    getActiveBoomUnits(booms);
    for (std::int32_t boom : booms) {
        // The boom unit itself is addressed on the central net by its number; the modules behind
        // it are addressed on the boom's own net further down. Modules of inactive booms are not
        // asked at all.
        if (!unitAlive(boom, -1)) {
            return false;
        }
        for (const IoModuleType* type : allIoModuleTypes()) {
            if (!type->boom.exists()) {
                continue;
            }
            getActiveBoomModules(type->typeCode, boom, positions);
            if (!allAlive(type->firstModuleNumber, boom)) {
                return false;
            }
        }
    }
    return true;
}

// Turns 1 into -1 and leaves -1 as it is. The entry then no longer counts as active but is still
// known as configured.
void SystemConfiguration::disableEntry(std::int32_t index)
{
    // An entry that is not configured stays so.
    if (value(index) != 0) {
        item(index).value = -1;
    }
}

void SystemConfiguration::disableDisplay(std::int32_t display)
{
    // After the check the set of units is fixed, so a late call is reported and changes nothing.
    // Only removeUnit offers a way past this.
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

// Touches the boom's own entry only. The items of the modules on it keep their values, but
// areAllConfiguredUnitsAlive skips them because it visits active booms only.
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

// Disables a unit by its number on a net, where boom -1 means the central net. With force it works
// even after the configuration has been checked.
void SystemConfiguration::removeUnit(std::int32_t unit, std::int32_t boom, bool force)
{
    if (isConfigurationChecked() && !force) {
        DebugInfo::reportAssertValue(kSystemConfigurationSource, 649, unit);
        return;
    }
    if (boom == -1) {
        std::int32_t index = -1;
        // A hit in this configuration's own items ends the search; only other numbers are passed
        // on to the further configurations.
        if (m_units.find(unit, index)) {
            disableEntry(index);
            return;
        }
        // Limited to configurations with central modules, because disableModule reports a failed
        // check for a net it has no modules on. Those that do not know the unit ignore it.
        for (std::int32_t configuration : centralPresenceConfigurations()) {
            presence(configuration).disableModule(unit, -1, force);
        }
        return;
    }
    if (!withinCount(boom, kBooms, 686)) {
        return;
    }
    for (PresenceConfiguration* part : modulePresence()) {
        // Passes force along because each part makes the same test for a checked configuration
        // again.
        part->disableModule(unit, boom, force);
    }
}
