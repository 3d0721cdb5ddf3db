// ItemMaps: the maps of one kind of simulated item in a net's Inputs or
// Outputs table: module number to (connector code to item), and any number
// of maps from a key (database item id, signal number) to the item, each of
// fixed capacity. A full map is the container's failed check and the entry
// is not stored; the other maps of the item are still filled. The items of
// one module text are picked out of a map or a list by appendOfModule and
// anyOfModule.
#ifndef HELVIKBASE_ITEMMAPS_H
#define HELVIKBASE_ITEMMAPS_H

#include <cstdint>
#include <memory>
#include <vector>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"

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

// Appends the map's items of the module text (all, for null), in the
// order of their keys.
template <class Item>
void appendOfModule(const ZelMap<std::int32_t, Item*>& byKey, const ZelString* moduleText, ZelList<Item*>& list)
{
    for (long i = 0; i < byKey.getCount(); ++i) {
        Item* item = byKey.getValueAt(i);
        if (moduleText == nullptr || item->getModuleText() == *moduleText) {
            list.addTail(item);
        }
    }
}

// Whether one of the items has the module text.
template <class Items>
bool anyOfModule(const Items& items, const ZelString& moduleText)
{
    for (const auto* item : items) {
        if (item->getModuleText() == moduleText) {
            return true;
        }
    }
    return false;
}

#endif
