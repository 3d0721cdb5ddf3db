// The two process-wide meeting points of the data proxies:
//
// DataProxyMap: the proxies by id. add refuses an id that is present
// (failed check); find answers null with a failed check for an unknown id;
// startAll calls start on every proxy in ascending id order;
// allInitReady is true when every proxy is init-ready (and for none).
//
// DataProxyQueue: the pending orders, first in first out, under the mutex
// "DataProxyQueue"; get answers false when it is empty.
//
// Both are made on first use and live to the end of the program. The map is
// filled at start-up before the data proxy process runs; its lock makes
// later lookups safe all the same.
#ifndef ZELGENERAL_CAN_DATAPROXYREGISTRY_H
#define ZELGENERAL_CAN_DATAPROXYREGISTRY_H

#include <cstdint>
#include <deque>
#include <map>

#include "Hw/ZelMutex.h"
#include "ZelGeneral/can/DataProxyBase.h"

class DataProxyMap {
public:
    static DataProxyMap& instance();
    DataProxyMap();
    DataProxyMap(const DataProxyMap&) = delete;
    DataProxyMap& operator=(const DataProxyMap&) = delete;

    void add(std::int32_t id, DataProxyBase* proxy);
    // Removes the entry of the proxy (a proxy that leaves before the end).
    void remove(const DataProxyBase* proxy);
    DataProxyBase* find(std::int32_t id) const;
    void startAll();
    bool allInitReady() const;
    std::int32_t count() const;

private:
    mutable ZelMutex m_mutex;
    std::map<std::int32_t, DataProxyBase*> m_proxies;
};

class DataProxyQueue {
public:
    static DataProxyQueue& instance();
    DataProxyQueue();
    DataProxyQueue(const DataProxyQueue&) = delete;
    DataProxyQueue& operator=(const DataProxyQueue&) = delete;

    void put(const DataProxyOrder& order);
    bool get(DataProxyOrder& order);
    bool isEmpty() const;

private:
    mutable ZelMutex m_mutex;
    std::deque<DataProxyOrder> m_orders;
};

#endif
