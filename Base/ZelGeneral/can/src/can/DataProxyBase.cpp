#include "ZelGeneral/can/DataProxyBase.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/DataProxyRegistry.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {
constexpr std::int32_t kDataProxyBoolType = 2;
constexpr std::int32_t kDataProxyLongType = 0;
} // namespace

DataProxyBase::DataProxyBase(std::int32_t proxyId)
    : m_mutex("DataProxyBase"),
      m_loadEvent("DataProxyBase.m_loadEvent"),
      m_initReadyEvent("DataProxyBase.m_initReady"),
      m_statusItem(DataBaseIdent::own(DataBaseIdent::kNoId)),
      m_proxyId(proxyId)
{
    DataProxyMap::instance().add(proxyId, this);
}

DataProxyBase::~DataProxyBase() { DataProxyMap::instance().remove(this); }

void DataProxyBase::start() {}

void DataProxyBase::sendLocalOrder(const DataProxyOrder&) {}

void DataProxyBase::dispatchSend(const DataProxyOrder& order, const ProcessIdent& next)
{
    if (order.kind == DataProxyOrder::kLoad) {
        std::unique_ptr<ZelFileInfo> pending;
        {
            std::lock_guard<ZelMutex> guard(m_mutex);
            pending.swap(m_pendingLoad);
        }
        if (pending) {
            load(*pending);
        }
    }
    if (next.getProcessId() == kNoProcess) {
        sendLocalOrder(order);
    } else {
        sendOrder(order, next);
    }
}

void DataProxyBase::dispatchReceive(const DataProxyOrder& order, const ProcessIdent& next, bool forward)
{
    receiveOrder(order, next, forward);
    if (order.kind == DataProxyOrder::kLoad) {
        markLoaded(false);
    }
}

void DataProxyBase::dispatchCompleted(const DataProxyOrder& order)
{
    orderCompleted(order);
    if (order.kind == DataProxyOrder::kLoad) {
        markLoaded(true);
    }
}

void DataProxyBase::markLoaded(bool pulseAfterFirst)
{
    if (!m_initReady.load()) {
        m_initReadyEvent.set();
        m_initReady.store(true);
    } else if (pulseAfterFirst) {
        m_loadEvent.pulse();
    }
}

void DataProxyBase::queueOrder(std::int32_t kind, const void* data, std::int32_t length)
{
    DataProxyOrder order;
    order.kind = kind;
    if (length < 0 || length > DataProxyOrder::kDataBytes) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, length);
        length = std::clamp(length, 0, DataProxyOrder::kDataBytes);
    }
    order.length = length;
    if (length > 0 && data != nullptr) {
        std::memcpy(order.data, data, static_cast<std::size_t>(length));
    }
    order.proxyId = m_proxyId;
    DataProxyQueue::instance().put(order);
}

void DataProxyBase::announce() { queueOrder(DataProxyOrder::kLoad, nullptr, 0); }

void DataProxyBase::countChange()
{
    if (m_statusItem.id == DataBaseIdent::kNoId) {
        return;
    }
    DataBaseAccess database;
    const std::int32_t type = database.getType(m_statusItem);
    bool ok = false;
    if (type == kDataProxyBoolType) {
        const bool value = database.getBool(m_statusItem, ok);
        database.setBool(m_statusItem, !value);
    } else if (type == kDataProxyLongType) {
        const std::int32_t value = database.getLong(m_statusItem, ok);
        database.setLong(m_statusItem, value + 1);
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, type);
    }
}

void DataProxyBase::setPendingLoad(const ZelFileInfo& file)
{
    std::lock_guard<ZelMutex> guard(m_mutex);
    m_pendingLoad.reset(new ZelFileInfo(file));
}

void DataProxyBase::setModules(const HwModuleList& modules)
{
    std::lock_guard<ZelMutex> guard(m_mutex);
    m_modules.clear();
    for (std::int32_t module : modules) {
        m_modules.addTail(module);
    }
}

HwModuleList DataProxyBase::getModules() const
{
    std::lock_guard<ZelMutex> guard(m_mutex);
    HwModuleList copy;
    for (std::int32_t module : m_modules) {
        copy.addTail(module);
    }
    return copy;
}
