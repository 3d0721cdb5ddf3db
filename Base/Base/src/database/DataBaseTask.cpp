// The global database: its task, the start-up handshake between the
// modules, and the database messages on CAN with their log.
#include "Base/database/DataBase.h"

#include "Base/database/ISystemConfiguration.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"

namespace {

bool isSimulator(std::int32_t moduleNumber)
{
    return moduleNumber == controlunit::kIoSimulatorModule || moduleNumber == controlunit::kPanelSimulatorModule;
}

DbMessage startUpMessage(std::int32_t type)
{
    DbMessage message;
    message.type = type;
    message.length = 0;
    return message;
}

} // namespace

void DataBase::run()
{
    beginRun();
    while (!awaitModules()) {
    }
    for (;;) {
        serveNext();
    }
}

void DataBase::beginRun()
{
    m_services.systemConfiguration().getActiveMainModuleNumbers(m_waitingModules);
    ZelList<std::int32_t>::Position position;
    const bool listed = m_waitingModules.find(m_ownNumber, position);
    if (listed) {
        m_waitingModules.removeAt(position);
    } else if (!isSimulator(m_ownNumber)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_ownNumber);
    }
    if (m_ownNumber != kMasterModule) {
        if (m_waitingModules.isEmpty() || isSimulator(m_ownNumber)) {
            markUp();
        }
        restartUpWatch();
    }
}

bool DataBase::awaitModules()
{
    if (m_ownNumber != kMasterModule || isUp()) {
        return true;
    }
    while (!m_waitingModules.isEmpty()) {
        CanMail mail;
        if (!m_services.receive(mail, IDataBaseServices::kWaitForever)) {
            return false;
        }
        DbMessage message;
        if (!decode(mail, message)) {
            continue;
        }
        logMessage(message);
        if (message.type != DbMessage::DATABASE_UP) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, message.type);
            DebugInfo::reportAssertValue(__FILE__, __LINE__, message.id);
            continue;
        }
        ZelList<std::int32_t>::Position position;
        if (m_waitingModules.find(mail.module, position)) {
            printHook("Db in Module:%s is up", ModuleInfoProvider::instance()->getModuleInfo()->getModuleName(
                                                   mail.module).c_str());
            m_waitingModules.removeAt(position);
        }
    }
    rebroadcastMirrored();
    sendMessage(startUpMessage(DbMessage::DATABASE_STARTED));
    markUp();
    return true;
}

bool DataBase::serveNext()
{
    CanMail mail;
    if (isUp()) {
        if (!m_services.receive(mail, IDataBaseServices::kWaitForever)) {
            return false;
        }
    } else {
        if (upWatchExpired()) {
            sendMessage(startUpMessage(DbMessage::DATABASE_UP));
            restartUpWatch();
        }
        if (!m_services.receive(mail, kMailWait)) {
            return false;
        }
    }
    DbMessage message;
    if (decode(mail, message)) {
        logMessage(message);
        handleMessage(message);
    }
    return true;
}

bool DataBase::decode(const CanMail& mail, DbMessage& message)
{
    if (mail.length < 1 || mail.length > CanMail::kMaxData) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.length);
        return false;
    }
    unsigned char bytes[CanMail::kMaxData] = {};
    for (std::uint16_t i = 0; i < mail.length; ++i) {
        bytes[i] = mail.data[i];
    }
    message.serialize(bytes, mail.length, false);
    return true;
}

void DataBase::handleMessage(const DbMessage& message)
{
    MutexLock lock(m_mutex);
    if (message.type == DbMessage::DATABASE_STARTED) {
        markUp();
        m_upWatchRunning = false;
        return;
    }
    if (message.type == DbMessage::DATABASE_UP) {
        return;
    }
    DbTableItem* const* found = m_items.findValue(message.id);
    if (found == nullptr || (*found)->type == DB_KIND_NONE) {
        return;
    }
    forTargets(**found, message.unit, [&](DbItemImpl& instance, bool fromUnit, bool mirrored) {
        instance.receive(message, fromUnit, mirrored);
    });
}

void DataBase::restartUpWatch()
{
    m_upWatchStart = m_services.osShell().OSH_getTickCount();
    m_upWatchRunning = true;
}

bool DataBase::upWatchExpired()
{
    const std::uint32_t elapsed = m_services.osShell().OSH_getTickCount() - m_upWatchStart;
    return m_upWatchRunning && static_cast<std::int32_t>(elapsed - kUpInterval) >= 0;
}

void DataBase::sendMessage(const DbMessage& message)
{
    CanMail mail(CanMailHeader(0, canopen::kDatabaseFunction, false, m_ownNumber));
    DbMessage copy(message);
    const long length = copy.serialize(mail.data, CanMail::kMaxData, true);
    mail.length = static_cast<std::uint16_t>(length);
    m_canService->send(mail, false);
}

void DataBase::logMessage(const DbMessage& message)
{
    if (!m_canLogging.load()) {
        if (m_logOpen) {
            m_logFile->close();
            m_logOpen = false;
        }
        return;
    }
    if (!m_logOpen) {
        m_logOpen = m_logFile->open(ZelText::TextWrite);
    }
    if (!m_logOpen) {
        return;
    }
    ZelString line;
    if (message.type == DbMessage::DATABASE_STARTED) {
        line = "7";
    } else {
        ZelString value;
        if (message.length == 1) {
            value.format("%ld", static_cast<long>(message.data[0]));
        } else if (message.length == 4) {
            const std::int32_t word = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(message.data[0]) | (static_cast<std::uint32_t>(message.data[1]) << 8) |
                (static_cast<std::uint32_t>(message.data[2]) << 16) |
                (static_cast<std::uint32_t>(message.data[3]) << 24));
            value.format("%ld", static_cast<long>(word));
        } else {
            value.format("%d %d %d %d", message.data[0], message.data[1], message.data[2], message.data[3]);
        }
        line.format("%d %ld %ld %d %ld %s", static_cast<int>(message.type), static_cast<long>(message.id),
                    static_cast<long>(message.index), static_cast<int>(message.unit), static_cast<long>(message.length),
                    value.c_str());
    }
    m_logFile->writeLine(line, true);
}
