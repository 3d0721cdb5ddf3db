/*
 * Runs the signal logger server as a process with its own mailbox, and optionally a client beside
 * it. run() handles one mail at a time: registrations and samples go to the server, database
 * orders to the server and then to the client, and timer mails drive both. m_mutex is held while a
 * mail is handled, so that flushLog() can be called from another thread. setupSignalLogging()
 * builds the process and prepares the log folders.
 */
#include "SignalLogger/SignalLoggerServerProcess.h"

#include "Base/module/CurrentModule.h"
#include "SignalLogger/SignalLoggerConfigManagerTxt.h"
#include "SignalLogger/SignalLoggerMailSender.h"
#include "SignalLogger/SignalLoggerMails.h"
#include "SignalLogger/SignalLoggingItems.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/timer/ZelTimer.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace siglog {

// The process id depends on the type of module the server runs on; a type without an entry gets
// -2.
std::int32_t SignalLoggerServerProcess::processIdOfModuleType(std::int32_t moduleType)
{
    switch (moduleType) {
    case 0: return -142;
    case 1: return -143;
    case 6: return -144;
    default: return -2;
    }
}

ZelFileInfo SignalLoggerServerProcess::cardConfigFile(zel::hw::IOsShell* osShell)
{
    return ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString("SIGLOGCFG.TXT"), FORMAT_STANDARD, false, osShell);
}

SignalLoggerServerProcess::SignalLoggerServerProcess(bool hasClient, std::int32_t timerPeriod,
                                                     zel::hw::IOsShell* osShell)
    : ZelProcess(processIdOfModuleType(currentModuleType()),
                 ProcessSetup{TaskPriority::kSignalLoggerServerProcess, StackSize{16384}, MailboxSize{300}},
                 "SignalLoggerProcess", nullptr, true),
      m_timer(new ZelTimer(getProcessIdent(), true, 1)),
      m_firstReload(true),
      m_server(DBI_REGISTERED_SIGNAL_LOGGERS, osShell),
      m_osShell(osShell)
{
    m_timer->setPeriod(timerPeriod);
    if (hasClient) {
        // The client keeps to the server through this pointer, so m_server has to exist for as
        // long as the client uses it.
        m_client = std::make_unique<SignalLoggerClient>(getProcessIdent(), DBI_SIGNAL_LOGGER_COUNTER, &m_server,
                                                        SignalLoggerMailSender::isCciConfiguredInSystem(), osShell);
    }
    DataBaseAccess database;
    database.subscribe(ownItem(DBI_SIGNAL_LOGGING_ON), getProcessIdent(), false, true);
    database.subscribe(ownItem(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION), getProcessIdent(), false, true);
}

void SignalLoggerServerProcess::run()
{
    m_timer->start();
    ZelMail mail;
    for (;;) {
        receive(mail);
        // Taken after receive() has returned: held during the wait, it would keep flushLog() out
        // until the next mail.
        std::lock_guard<std::timed_mutex> lock(m_mutex);
        onMail(mail);
    }
}

// Returns false, with nothing flushed, when the mutex is still taken at the end of the wait.
bool SignalLoggerServerProcess::flushLog(std::chrono::milliseconds wait)
{
    std::unique_lock<std::timed_mutex> lock(m_mutex, wait);
    if (!lock.owns_lock()) {
        return false;
    }
    m_server.flush();
    return true;
}

void SignalLoggerServerProcess::onLoadOrder(ZelMail& mail)
{
    // The order's layout: command, number (the load kind) and param, the
    // requester record (five words), the transfer file, the file.
    const ProcessIdent sender = mail.getSender();
    mail.rewind();
    mail.getLong();
    const std::int32_t kind = mail.getLong();
    // Skips six words: param and the five of the requester record.
    for (int word = 0; word < 6; ++word) {
        mail.getLong();
    }
    // Read only to bring the mail to the file record behind it.
    ZelFileInfo transfer(m_osShell);
    transfer.readFromMail(mail);
    ZelFileInfo file(m_osShell);
    file.readFromMail(mail);
    if (!m_client) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Only tested for local mode so far");
        return;
    }
    std::int32_t result = 4;
    if (kind == kLoadKind) {
        m_server.setLogging(false);
        // The server is cleared before the client loads, because the registrations of the new
        // configuration must meet empty tables.
        m_server.reset(file);
        // This load counts as the first reload, so a later reload order of false does not clear
        // the server again.
        m_firstReload = false;
        result = m_client->loadFrom(file);
    } else {
        // An unknown kind is still answered, with the preset result 4.
        DebugInfo::reportAssertValue(__FILE__, __LINE__, kind);
    }
    LoadSaveReplyMail reply;
    reply.setResult(result);
    send(sender, reply);
}

void SignalLoggerServerProcess::onMail(ZelMail& mail)
{
    switch (mail.getMsgId()) {
    case ConsolePrintMail::kMessageId:
    case SignalLoggerDataMail::kMessageId: m_server.onMail(mail); break;
    case DbParamOrder::kMessageId: {
        DbParamOrder order;
        order.fromMail(mail);
        const std::int32_t id = order.getDataBaseIdent().id;
        if (id == DBI_SIGNAL_LOGGING_ON) {
            m_server.setLogging(order.getBool());
        } else if (id == DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION && (order.getBool() || m_firstReload)) {
            m_server.setLogging(false);
            m_server.reset(cardConfigFile(m_osShell));
            m_firstReload = false;
        }
        // The client gets the order after the server, so on a reload the old log is closed before
        // the client acts.
        if (m_client) {
            m_client->onParameterOrder(order);
        }
        break;
    }
    case -12: onLoadOrder(mail); break;
    case ZelTimerMail::kMessageId:
        m_server.tick();
        if (m_client) {
            m_client->tick();
        }
        break;
    default: break;
    }
}

SignalLoggerServerProcess* setupSignalLogging(bool hasClient, bool checksumCheck, std::int32_t timerPeriod)
{
    // The setting is static, not part of the process, so it is made before a client can read a
    // configuration.
    SignalLoggerConfigManagerTxt::setChecksumCheck(checksumCheck);
    SignalLoggerServerProcess* process = new SignalLoggerServerProcess(hasClient, timerPeriod);
    process->getServer().prepareSignalLogFolders(SignalLoggerServerProcess::cardConfigFile(nullptr));
    return process;
}

} // namespace siglog
