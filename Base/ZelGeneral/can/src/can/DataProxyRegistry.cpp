#include "ZelGeneral/can/DataProxyRegistry.h"

#include <mutex>
#include <vector>

#include "ZelBasic/DebugInfo.h"

DataProxyMap& DataProxyMap::instance()
{
    static DataProxyMap* map = new DataProxyMap();
    return *map;
}

DataProxyMap::DataProxyMap() : m_mutex("DataProxyMap") {}

void DataProxyMap::add(std::int32_t id, DataProxyBase* proxy)
{
    std::lock_guard<ZelMutex> guard(m_mutex);
    if (!m_proxies.emplace(id, proxy).second) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, id);
    }
}

void DataProxyMap::remove(const DataProxyBase* proxy)
{
    std::lock_guard<ZelMutex> guard(m_mutex);
    auto found = m_proxies.find(proxy->getProxyId());
    if (found != m_proxies.end() && found->second == proxy) {
        m_proxies.erase(found);
    }
}

DataProxyBase* DataProxyMap::find(std::int32_t id) const
{
    std::lock_guard<ZelMutex> guard(m_mutex);
    auto found = m_proxies.find(id);
    if (found == m_proxies.end()) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, id);
        return nullptr;
    }
    return found->second;
}

void DataProxyMap::startAll()
{
    std::vector<DataProxyBase*> proxies;
    {
        std::lock_guard<ZelMutex> guard(m_mutex);
        for (const auto& entry : m_proxies) {
            proxies.push_back(entry.second);
        }
    }
    for (DataProxyBase* proxy : proxies) {
        proxy->start();
    }
}

bool DataProxyMap::allInitReady() const
{
    std::lock_guard<ZelMutex> guard(m_mutex);
    for (const auto& entry : m_proxies) {
        if (!entry.second->isInitReady()) {
            return false;
        }
    }
    return true;
}

std::int32_t DataProxyMap::count() const
{
    std::lock_guard<ZelMutex> guard(m_mutex);
    return static_cast<std::int32_t>(m_proxies.size());
}

DataProxyQueue& DataProxyQueue::instance()
{
    static DataProxyQueue* queue = new DataProxyQueue();
    return *queue;
}

DataProxyQueue::DataProxyQueue() : m_mutex("DataProxyQueue") {}

void DataProxyQueue::put(const DataProxyOrder& order)
{
    std::lock_guard<ZelMutex> guard(m_mutex);
    m_orders.push_back(order);
}

bool DataProxyQueue::get(DataProxyOrder& order)
{
    std::lock_guard<ZelMutex> guard(m_mutex);
    if (m_orders.empty()) {
        return false;
    }
    order = m_orders.front();
    m_orders.pop_front();
    return true;
}

bool DataProxyQueue::isEmpty() const
{
    std::lock_guard<ZelMutex> guard(m_mutex);
    return m_orders.empty();
}
