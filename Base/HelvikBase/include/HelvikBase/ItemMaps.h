// ItemMaps: the maps of one kind of simulated item in a net's Inputs or
// Outputs table: module number to (connector code to item), and any number
// of maps from a key (database item id, signal number) to the item, each of
// fixed capacity. A full map is the container's failed check and the entry
// is not stored; the other maps of the item are still filled.
#ifndef HELVIKBASE_ITEMMAPS_H
#define HELVIKBASE_ITEMMAPS_H

#include <cstdint>
#include <memory>
#include <vector>

#include "ZelBasic/ZelMap.h"

template <class Item>
class ModuleConnectorMap {
public:
    static constexpr long kModules = 32;

    explicit ModuleConnectorMap(long connectorsPerModule) : m_modules(kModules), m_perModule(connectorsPerModule) {}
    ModuleConnectorMap(const ModuleConnectorMap&) = delete;
    ModuleConnectorMap& operator=(const ModuleConnectorMap&) = delete;

    // An item whose connector is there already replaces it.
    void insert(std::int32_t moduleNumber, std::int32_t connector, Item* item)
    {
        ZelMap<std::int32_t, Item*>* connectors = nullptr;
        if (!m_modules.find(moduleNumber, connectors)) {
            if (m_modules.getCount() >= m_modules.getCapacity()) {
                m_modules.insert(moduleNumber, nullptr);  // the container's failed check
                return;
            }
            m_owned.push_back(std::make_unique<ZelMap<std::int32_t, Item*>>(m_perModule));
            connectors = m_owned.back().get();
            m_modules.insert(moduleNumber, connectors);
        }
        (*connectors)[connector] = item;
    }

    bool find(std::int32_t moduleNumber, std::int32_t connector, Item*& item) const
    {
        ZelMap<std::int32_t, Item*>* connectors = nullptr;
        return m_modules.find(moduleNumber, connectors) && connectors != nullptr && connectors->find(connector, item);
    }

private:
    ZelMap<std::int32_t, ZelMap<std::int32_t, Item*>*> m_modules;
    std::vector<std::unique_ptr<ZelMap<std::int32_t, Item*>>> m_owned;
    long m_perModule;
};

#endif
