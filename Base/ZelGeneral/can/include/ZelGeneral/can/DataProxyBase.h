// DataProxyBase: one body of data that must be the same on every control
// unit (the database's data block, the start-up proxy), and its part in the
// ring of data proxy processes. A change is announced by queuing an order
// (DataProxyQueue); the data proxy process carries the order round the ring
// and hands it to the proxies through the three dispatch operations below,
// which call the proxy's hooks and keep its two events:
//
//     dispatchSend       an own order leaves for the next unit (next of
//                        process -2: no other unit, sendLocalOrder; else
//                        sendOrder)
//     dispatchReceive    an order of another unit arrives (receiveOrder)
//     dispatchCompleted  an own order is done here (orderCompleted)
//
// For the load order (kind -3) only: the first one through dispatchReceive or
// dispatchCompleted sets "DataProxyBase.m_initReady" and the init-ready flag;
// every later one through dispatchCompleted pulses "DataProxyBase.m_loadEvent"
// instead. dispatchSend of a load order first loads a pending load file, when
// one was set.
//
// DataProxyOrder, copied by value: kind (-1 none, -3 the proxy's whole
// data), data length, 180 data bytes, the id of the owning proxy.
//
// Threads: the dispatch operations run on the data proxy process; the
// flag is read from any thread (atomic), and other threads may wait on the
// events.
#ifndef ZELGENERAL_CAN_DATAPROXYBASE_H
#define ZELGENERAL_CAN_DATAPROXYBASE_H

#include <atomic>
#include <cstdint>
#include <memory>

#include "Hw/OsEvent.h"
#include "Hw/ZelMutex.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/hw/HwModuleList.h"
#include "ZelGeneral/mail/ProcessIdent.h"

struct DataProxyOrder {
    static constexpr std::int32_t kNone = -1;
    static constexpr std::int32_t kLoad = -3;
    static constexpr std::int32_t kDataBytes = 180;
    // Kind, length and data: what a proxy hands to queueOrder.
    static constexpr std::int32_t kPayloadBytes = 8 + kDataBytes;

    std::int32_t kind = kNone;
    std::int32_t length = 0;
    std::uint8_t data[kDataBytes] = {};
    std::int32_t proxyId = -1;
};

class DataProxyBase {
public:
    static constexpr std::int32_t kNoProcess = -2;

    // Registers the proxy under its id in the program's DataProxyMap (a
    // second proxy under one id is the map's failed check).
    explicit DataProxyBase(std::int32_t proxyId);
    virtual ~DataProxyBase();
    DataProxyBase(const DataProxyBase&) = delete;
    DataProxyBase& operator=(const DataProxyBase&) = delete;

    // Replaces the proxy's data with the file's content.
    virtual bool load(const ZelFileInfo& file) = 0;
    virtual bool save(const ZelFileInfo& file) = 0;
    // Once, when the data proxy process starts.
    virtual void start();
    // The order has come round the ring back to this unit.
    virtual void orderCompleted(const DataProxyOrder& order) = 0;
    // The order leaves for the next data proxy process: hand the data to
    // the other units.
    virtual void sendOrder(const DataProxyOrder& order, const ProcessIdent& next) = 0;
    // The order has no other unit to go to.
    virtual void sendLocalOrder(const DataProxyOrder& order);
    // An order of another unit: take its data over (forward: pass the data
    // on).
    virtual void receiveOrder(const DataProxyOrder& order, const ProcessIdent& next, bool forward) = 0;

    void dispatchSend(const DataProxyOrder& order, const ProcessIdent& next);
    void dispatchReceive(const DataProxyOrder& order, const ProcessIdent& next, bool forward);
    void dispatchCompleted(const DataProxyOrder& order);

    std::int32_t getProxyId() const { return m_proxyId; }
    bool isInitReady() const { return m_initReady.load(); }
    OsEvent& initReadyEvent() { return m_initReadyEvent; }
    OsEvent& loadEvent() { return m_loadEvent; }

    // Builds an order of the proxy from kind, length and data (at most
    // kPayloadBytes bytes: a length beyond 180 is cut with a failed check)
    // and queues it.
    void queueOrder(std::int32_t kind, const void* data, std::int32_t length);
    // Queues a load order without data.
    void announce();
    // The optional status item counted at every change: a bool item is
    // inverted, a long one increased; id -1 (the default) is none.
    void setStatusItem(const DataBaseIdent& ident) { m_statusItem = ident; }
    void countChange();
    // The file that the next load order loads before it goes out (none by
    // default).
    void setPendingLoad(const ZelFileInfo& file);
    void setModules(const HwModuleList& modules);
    HwModuleList getModules() const;

private:
    void markLoaded(bool pulseAfterFirst);

    mutable ZelMutex m_mutex;
    OsEvent m_loadEvent;
    std::unique_ptr<ZelFileInfo> m_pendingLoad;
    OsEvent m_initReadyEvent;
    std::atomic<bool> m_initReady{false};
    DataBaseIdent m_statusItem;
    const std::int32_t m_proxyId;
    HwModuleList m_modules;
};

#endif
