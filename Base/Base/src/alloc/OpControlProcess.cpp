#include "Base/alloc/OpControlProcess.h"

#include "Base/Mail/AllocMail.h"
#include "Base/database/SystemConfigurationProvider.h"
#include "Hw/OsShell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

const char kOpControlSource[] = "Base\\Base\\Source\\OpControlProcess";

bool isOperatorNumber(std::int32_t number) { return number >= 0 && number <= 7; }

} // namespace

OpControlProcess::OpControlProcess(std::int32_t processId, const ISystemConfiguration* configuration,
                                   zel::hw::IOsShell* osShell, ZelDataBase* database)
    : ZelProcess(processId, kSetup, "OpControlProcess", nullptr, true),
      m_osShell(osShell != nullptr ? *osShell : *zel::hw::OsShell::instance()),
      m_database(database)
{
    const ISystemConfiguration& system =
        configuration != nullptr ? *configuration : SystemConfigurationProvider::instance()->getConfiguration();
    system.getActiveBoomUnits(m_booms);
    for (ZelMap<long, std::int32_t>& table : m_tables) {
        table.reserve(m_booms.count());
        for (std::int32_t boom : m_booms) {
            table.insert(boom, kFree);
        }
    }
}

void OpControlProcess::run()
{
    DataBaseAccess database(m_database);
    for (std::int32_t boom : m_booms) {
        for (std::int32_t item : kItems) {
            database.subscribe(DataBaseIdent(item, boom, 0), getProcessIdent(), false, true);
        }
    }
    ZelMail mail;
    for (;;) {
        receive(mail);
        if (mail.getMsgId() == AllocMail::kMessageId) {
            AllocMail alloc;
            alloc.fromMail(mail);
            handleAlloc(alloc);
        } else if (mail.getMsgId() == DbParamOrder::kMessageId) {
            DbParamOrder order;
            order.fromMail(mail);
            handleChange(order);
        } else {
            DebugInfo::reportAssertValue(kOpControlSource, __LINE__, mail.getMsgId());
        }
    }
}

bool OpControlProcess::freeHeldBy(std::int32_t operatorNumber)
{
    for (ZelMap<long, std::int32_t>& table : m_tables) {
        for (long i = 0; i < table.getCount(); ++i) {
            if (table.getValueAt(i) == operatorNumber) {
                table.getValueAt(i) = kFree;
                return true;
            }
        }
    }
    return false;
}

void OpControlProcess::handleAlloc(const AllocMail& mail)
{
    const std::int32_t operatorNumber = mail.getOperator();
    if (!isOperatorNumber(operatorNumber)) {
        DebugInfo::reportAssertValue(kOpControlSource, __LINE__, operatorNumber);
    }
    const std::int32_t second = mail.getOperatorIndexInGroup() + 4 * mail.getOperatorGroup();
    if (!isOperatorNumber(second)) {
        DebugInfo::reportAssertValue(kOpControlSource, __LINE__, second);
    }
    const std::int32_t boom = mail.getUnit();
    if (!m_tables[0].contains(boom)) {
        return;
    }
    const std::int32_t kind = mail.getKind();
    if (kind < 0 || kind > 2) {
        DebugInfo::reportAssertValue(kOpControlSource, __LINE__, kind);
        return;
    }
    std::int32_t& entry = m_tables[kind][boom];
    if (mail.getAllocate()) {
        if (entry == kFree || mail.getTakeOver()) {
            bool freed = false;
            if (entry != kFree) {
                entry = kFree;
                freed = true;
            }
            freed = freeHeldBy(operatorNumber) || freed;
            if (freed) {
                publish();
                m_osShell.OSH_sleep(kStepMs);
            }
            entry = operatorNumber;
        }
    } else if (entry == operatorNumber) {
        entry = kFree;
    }
    publish();
}

void OpControlProcess::publish()
{
    DataBaseAccess database(m_database);
    for (std::int32_t boom : m_booms) {
        for (int table = 0; table < 3; ++table) {
            database.setLong(DataBaseIdent(kItems[table], boom, 0), m_tables[table][boom]);
        }
    }
}

void OpControlProcess::handleChange(const DbParamOrder& order)
{
    const DataBaseIdent key = order.getDataBaseIdent();
    int table = -1;
    for (int i = 0; i < 3; ++i) {
        if (kItems[i] == key.id) {
            table = i;
        }
    }
    std::int32_t own = kFree;
    if (table < 0 || !m_tables[table].find(key.unit, own)) {
        DebugInfo::reportAssertValue(kOpControlSource, __LINE__, key.id);
        return;
    }
    // The value now in the item: orders of this process's own two-step
    // publication may arrive after the tables moved on.
    bool ok = false;
    const std::int32_t current = DataBaseAccess(m_database).getLong(DataBaseIdent(key.id, key.unit, 0), ok);
    if (ok && current == own) {
        return;
    }
    DebugInfo::reportAssertValue(kOpControlSource, __LINE__, key.id);
    publish();
}
