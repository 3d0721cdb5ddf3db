/*
 * Keeps one item per module that may be present, for central modules and for modules on booms. A
 * value above 0 means present, 0 not configured and -1 configured but disabled. While items are
 * added, maps from node number to item index are filled, one for the central net and one per boom;
 * disableModule later uses them to find the item. The list methods turn the items back into
 * positions counted from 0.
 */
#include "Base/config/PresenceConfiguration.h"

#include <cstdio>
#include <vector>

#include "Base/iomodules/IoModuleTypes.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr long kNodeMapCapacity = 64;

} // namespace

PresenceConfiguration::PresenceConfiguration(int cfgId, int itemCount, const char* source)
    : Configuration(cfgId, "SYSCONF.TXT", itemCount),
      m_source(source),
      m_centralNodes(kNodeMapCapacity),
      m_hasCentral(false),
      m_hasBoom(false),
      m_boomFirst(0),
      m_boomCount(0)
{
    for (ZelMap<long, std::int32_t>& map : m_boomNodes) {
        map.reserve(kNodeMapCapacity);
    }
}

// The pattern takes one number, counted from 1, while item indexes and positions count from 0.
void PresenceConfiguration::addItems(std::int32_t first, std::int32_t count, const char* pattern)
{
    char name[64];
    for (std::int32_t p = 0; p < count; ++p) {
        std::snprintf(name, sizeof name, pattern, static_cast<int>(p + 1));
        addItem(first + p, name, 0, 1, 0);
    }
}

void PresenceConfiguration::addCentralModules(std::int32_t first, std::int32_t count, const char* pattern,
                                              std::int32_t node)
{
    addItems(first, count, pattern);
    m_hasCentral = true;
    for (std::int32_t p = 0; p < count; ++p) {
        m_centralNodes.insert(node + p, first + p);
    }
}

// Items lie boom by boom. With first 4 and perBoom 3, position 2 on boom 1 gets index 4 + 1 * 3 +
// 2 = 9, and its name is made with the numbers 2 and 3. Node numbers repeat on every boom, which
// is why each boom has its own map.
void PresenceConfiguration::addBoomModules(std::int32_t first, std::int32_t perBoom, const char* pattern,
                                           std::int32_t node)
{
    char name[64];
    for (std::int32_t b = 0; b < kBooms; ++b) {
        for (std::int32_t p = 0; p < perBoom; ++p) {
            const std::int32_t index = first + b * perBoom + p;
            std::snprintf(name, sizeof name, pattern, static_cast<int>(b + 1), static_cast<int>(p + 1));
            addItem(index, name, 0, 1, 0);
            m_boomNodes[b].insert(node + p, index);
        }
    }
    m_hasBoom = true;
    // Only one block is remembered, and listBoomModules relies on it, so a configuration can hold
    // the boom modules of one type.
    m_boomFirst = first;
    m_boomCount = perBoom;
}

void PresenceConfiguration::addModuleTypeItems(std::int32_t configuration)
{
    for (const IoModuleType* type : allIoModuleTypes()) {
        if (type->central.configuration == configuration) {
            addCentralModules(type->central.firstItem, type->units, type->central.pattern, type->firstModuleNumber);
        }
        if (type->boom.configuration == configuration) {
            addBoomModules(type->boom.firstItem, type->units, type->boom.pattern, type->firstModuleNumber);
        }
    }
}

// Meant to run after the last item has been added: negative free bits mean that the items no
// longer fit.
void PresenceConfiguration::checkBitBudget()
{
    if (getBitsFree() < 0) {
        DebugInfo::reportAssertValue(m_source, __LINE__, getBitsFree());
    }
}

std::int32_t PresenceConfiguration::encode(std::uint8_t data[kFrameBytes])
{
    // Disabled entries travel as absent.
    std::vector<std::int32_t> kept;
    for (std::int32_t i = 0; i < getItemCount(); ++i) {
        kept.push_back(getItem(i).value);
        if (item(i).value < item(i).minimum) {
            item(i).value = item(i).minimum;
        }
    }
    const std::int32_t used = Configuration::encode(data);
    for (std::int32_t i = 0; i < getItemCount(); ++i) {
        item(i).value = kept[static_cast<std::size_t>(i)];
    }
    return used;
}

// Returns positions relative to first, not item indexes, and replaces the list's former contents.
// Disabled entries are left out because their value is below 0.
std::int32_t PresenceConfiguration::listPresent(std::int32_t first, std::int32_t count,
                                                ZelList<std::int32_t>& positions) const
{
    positions.clear();
    for (std::int32_t p = 0; p < count; ++p) {
        if (getItem(first + p).value > 0) {
            positions.addTail(p);
        }
    }
    return static_cast<std::int32_t>(positions.count());
}

std::int32_t PresenceConfiguration::listBoomModules(std::int32_t boom, ZelList<std::int32_t>& positions) const
{
    if (boom < 0 || boom >= kBooms || m_boomCount == 0) {
        positions.clear();
        DebugInfo::reportAssertValue(m_source, __LINE__, boom);
        return 0;
    }
    return listPresent(m_boomFirst + boom * m_boomCount, m_boomCount, positions);
}

void PresenceConfiguration::disableModule(std::int32_t node, std::int32_t net, bool force)
{
    // Once the configuration has been checked its entries are fixed, and only force may still
    // change them.
    if (isConfigurationChecked() && !force) {
        DebugInfo::reportAssertValue(m_source, __LINE__, node);
        return;
    }
    const ZelMap<long, std::int32_t>* map = nullptr;
    // A net for which this configuration has no modules is reported as a failed check.
    if (net == kCentralNet && m_hasCentral) {
        map = &m_centralNodes;
    } else if (net >= 0 && net < kBooms && m_hasBoom) {
        map = &m_boomNodes[net];
    }
    if (map == nullptr) {
        DebugInfo::reportAssertValue(m_source, __LINE__, net);
        return;
    }
    std::int32_t index = -1;
    // An unknown node is ignored silently, since a caller may try several configurations for the
    // same node. An entry at 0 stays 0, so disabling never makes an absent module look configured.
    if (map->find(node, index) && item(index).value != 0) {
        item(index).value = -1;
    }
}
