#include "Base/alloc/LeverAllocationProcess.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

const char kLeverAllocationSource[] = "Base\\Base\\Source\\LeverAllocationProcess";

} // namespace

LeverAllocationProcess::LeverAllocationProcess(std::int32_t instance, const LeverAllocationConnectionList& connections,
                                               std::int32_t allocationItemId, ZelDataBase* database,
                                               std::int32_t processId)
    : ZelProcess(processId, instance, kSetup, "LeverAllocationProcess", nullptr, true),
      m_lists(kOperators),
      m_allocation(kNoOperator),
      m_current(nullptr),
      m_allocationItem(DataBaseIdent::own(allocationItemId)),
      m_database(database)
{
    for (const LeverAllocationConnection& connection : connections) {
        LeverAllocationConnectionList* list = m_lists.findValue(connection.allocation);
        if (list == nullptr) {
            if (m_lists.getCount() >= m_lists.getCapacity()) {
                DebugInfo::reportAssertValue(kLeverAllocationSource, __LINE__, connection.allocation);
                continue;
            }
            list = &m_lists[connection.allocation];
        }
        list->addTail(connection);
    }
}

void LeverAllocationProcess::run()
{
    DataBaseAccess(m_database).subscribe(m_allocationItem, getProcessIdent(), false, true);
    ZelMail mail;
    for (;;) {
        receive(mail);
        handle(mail);
    }
}

void LeverAllocationProcess::handle(ZelMail& mail)
{
    if (mail.getMsgId() != DbParamOrder::kMessageId) {
        DebugInfo::reportAssertValue(kLeverAllocationSource, __LINE__, mail.getMsgId());
        return;
    }
    DbParamOrder order;
    order.fromMail(mail);
    const DataBaseIdent key = order.getDataBaseIdent();
    if (key.id == m_allocationItem.id && key.index == m_allocationItem.index) {
        changeAllocation(order.getLong());
    } else {
        forward(order);
    }
}

void LeverAllocationProcess::changeAllocation(std::int32_t allocation)
{
    if (allocation == m_allocation) {
        return;
    }
    // The previous holder's levers go dead before the new holder's go live.
    release();
    m_allocation = allocation;
    if (allocation == kNoOperator) {
        return;
    }
    const LeverAllocationConnectionList* list = m_lists.findValue(allocation);
    if (list == nullptr) {
        return;
    }
    m_current = list;
    zeroTargets(*list);
    DataBaseAccess database(m_database);
    for (const LeverAllocationConnection& connection : *list) {
        database.subscribe(connection.source, getProcessIdent(), false, true);
    }
}

void LeverAllocationProcess::release()
{
    if (m_current == nullptr) {
        return;
    }
    zeroTargets(*m_current);
    DataBaseAccess database(m_database);
    for (const LeverAllocationConnection& connection : *m_current) {
        database.unsubscribe(connection.source, getProcessIdent(), true);
    }
    m_current = nullptr;
}

void LeverAllocationProcess::forward(const DbParamOrder& order)
{
    if (m_current == nullptr) {
        return;
    }
    const DataBaseIdent key = order.getDataBaseIdent();
    DataBaseAccess database(m_database);
    for (const LeverAllocationConnection& connection : *m_current) {
        if (!(connection.source == key)) {
            continue;
        }
        switch (order.getType()) {
        case DB_KIND_FLOAT:
            database.setFloat(connection.target, order.getFloat());
            break;
        case DB_KIND_LONG:
            database.setLong(connection.target, order.getLong());
            break;
        case DB_KIND_BOOL:
            database.setBool(connection.target, order.getBool());
            break;
        default:
            DebugInfo::reportAssertValue(kLeverAllocationSource, __LINE__, order.getType());
            break;
        }
    }
}

void LeverAllocationProcess::zeroTargets(const LeverAllocationConnectionList& list)
{
    DataBaseAccess database(m_database);
    for (const LeverAllocationConnection& connection : list) {
        switch (database.getType(connection.target)) {
        case DB_KIND_FLOAT:
            database.setFloat(connection.target, 0.0);
            break;
        case DB_KIND_LONG:
            database.setLong(connection.target, 0);
            break;
        case DB_KIND_BOOL:
            database.setBool(connection.target, false);
            break;
        default:
            DebugInfo::reportAssertValue(kLeverAllocationSource, __LINE__, connection.target.id);
            break;
        }
    }
}
