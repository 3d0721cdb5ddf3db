/*
 * Runs the event log as a process: reports arriving by mail become log entries, and readers can
 * request entries, follow new ones live, export the log or clear it. All work on the log is done
 * from the one mail loop, so the store and the live and pacing settings are used by one mail at a
 * time. A paced transfer or an export therefore holds up the mails behind it. Without a store the
 * process still runs, but logs and sends no entries.
 */
#include "Base/eventreport/EventLogProcess.h"

#include <exception>

#include "Base/Mail/ReportMail.h"
#include "Base/eventreport/EventLogMails.h"
#include "Base/eventreport/IEventMapLookup.h"
#include "Base/eventreport/LogExport.h"
#include "Base/eventreport/LogListing.h"
#include "Hw/OsShell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/LocalClock.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace zel::eventreport {

// The capacity is read from m_eventLog because store is empty after the move. Null for exportFiles
// or osShell selects the built-in one.
EventLogProcess::EventLogProcess(std::unique_ptr<IEventLog> store, IExportFileFactory* exportFiles,
                                 zel::hw::IOsShell* osShell)
    : ZelProcess(kProcessId, ProcessSetup{TaskPriority::kEventLogProcess, StackSize{49152}, MailboxSize{100}},
                 "EventLogProcess", nullptr, true),
      m_eventLog(std::move(store)),
      m_capacity(m_eventLog ? m_eventLog->getCapacity() : 0),
      m_pause(0),
      m_pauseInterval(0),
      m_liveReporting(false),
      m_liveReader(),
      m_exportFiles(exportFiles != nullptr ? exportFiles : &m_localFiles),
      m_osShell(osShell != nullptr ? osShell : zel::hw::OsShell::instance())
{
}

void EventLogProcess::run()
{
    m_liveReporting = false;
    m_liveReader = ProcessIdent();
    // The start entry goes straight to logEvent, without the map lookup that reports pass through,
    // and before the first mail is taken.
    logEvent(kQuorStartedEvent, false, -1);
    ZelMail mail;
    for (;;) {
        receive(mail);
        onMail(mail);
    }
}

void EventLogProcess::onMail(ZelMail& mail)
{
    switch (mail.getMsgId()) {
    case LogRequestMail::kMessageId: onRequest(mail); break;
    case ReportMail::kMessageId: onReport(mail); break;
    case LoadSaveMail::kMessageId: clearLog(mail); break;
    default:
        DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.getMsgId());
        break;
    }
}

void EventLogProcess::onRequest(ZelMail& mail)
{
    LogRequestMail request;
    request.fromMail(mail);
    const ProcessIdent sender = mail.getSender();
    const std::int32_t type = request.getType();
    // The unsigned compare also drops negative types: -1 becomes 4294967295. Only type 7 is then
    // left for the default case.
    if (static_cast<std::uint32_t>(type) > 7U) {
        return;
    }
    switch (type) {
    case 0:
    case 2: sendEntries(sender, type, request.getCount(), request.getFromId()); break;
    case 1:
    case 3:
        sendEntries(sender, type, request.getCount(), request.getFromId());
        // These two types also end live reporting, whereas 0 and 2 leave it running.
        m_liveReporting = false;
        break;
    case 4:
        // There is one live reader; a new request replaces the one before.
        m_liveReporting = true;
        m_liveReader = sender;
        break;
    case 5: exportLog(sender); break;
    case 6: m_liveReporting = false; break;
    default: request.getPacing(m_pause, m_pauseInterval); break;
    }
}

void EventLogProcess::onReport(ZelMail& mail)
{
    ReportMail report;
    report.fromMail(mail);
    std::int32_t eventId = 0;
    bool state = false;
    report.getEvent(eventId, state);
    // The -1 stands unless getReportType puts a number in its place.
    std::int32_t boomNo = -1;
    report.getReportType(boomNo);
    // A textId of -1 marks an event that is neither logged nor sent to the live reader.
    if (IEventMapLookup::installed().lookup(eventId).textId == -1) {
        return;
    }
    logEvent(eventId, state, boomNo);
    if (m_liveReporting) {
        // The live reader gets its entry through the normal request path, so pacing applies and an
        // end mail follows each one.
        sendEntries(m_liveReader, 2, 1, 0);
    }
}

void EventLogProcess::logEvent(std::int32_t eventId, bool state, std::int32_t boomNo)
{
    if (!m_eventLog) {
        return;
    }
    // The entry id stays 0 here; the store assigns the real one in add.
    EventEntry entry;
    entry.m_timeStamp.setDateTime(zel::time::localClock().now());
    entry.m_state = state;
    entry.m_boomNo = boomNo;
    entry.m_eventId = eventId;
    entry.m_status.setFromItem(eventId, boomNo);
    m_eventLog->add(entry);
}

// Indexes go round at the capacity and not at the number of entries: with a capacity of 100, 99 is
// followed by 0, and in reverse 0 is followed by 99.
std::int32_t EventLogProcess::step(std::int32_t index, bool reverse) const
{
    if (reverse) {
        return index <= 0 ? m_capacity - 1 : index - 1;
    }
    return index >= m_capacity - 1 ? 0 : index + 1;
}

void EventLogProcess::sendEntries(const ProcessIdent& reader, std::int32_t type, std::int32_t count,
                                  std::int32_t fromId)
{
    std::int32_t start = 0;
    bool reverse = false;
    // If the store rejects the range, the reader gets nothing, not even the end mail. getRange may
    // also change count, so the loop below has to use the value it leaves.
    if (!m_eventLog || !m_eventLog->getRange(type, count, fromId, start, reverse)) {
        return;
    }
    sendEntryMails<EventEntry, LogEntryMail>(
        *m_eventLog, start, count, [this, reverse](std::int32_t at) { return step(at, reverse); },
        [this, &reader](const LogEntryMail& mail, std::int32_t sent) {
            send(reader, mail);
            // The interval is tested before the remainder is taken, since an interval of 0 would
            // divide by zero. With an interval of 10 the process sleeps whenever sent is a
            // multiple of 10.
            if (m_pause > 0 && m_pauseInterval >= 1 && sent % m_pauseInterval == 0) {
                m_osShell->OSH_sleep(static_cast<std::uint32_t>(m_pause));
            }
        });
    send(reader, EndOfLogMail());
}

void EventLogProcess::exportLog(const ProcessIdent& requester)
{
    // A file of another node fails by exception when that node does not
    // answer; the report is then not exported and the process goes on.
    try {
        const bool exported = exportEntries<EventEntry>(
            *m_exportFiles, kExportFileName, requester,
            [this](std::int32_t& first, std::int32_t& count) {
                count = 1000;
                bool reverse = false;
                // Without a store this returns false, which has to end the export, as the next
                // function uses m_eventLog without a test.
                return m_eventLog && m_eventLog->getRange(0, count, 0, first, reverse);
            },
            [this](EventEntry& entry, std::int32_t index) { return m_eventLog->getEntry(entry, index); },
            [this](std::int32_t index) { return step(index, false); });
        if (!exported) {
            return;
        }
    } catch (const std::exception& error) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "EventLogProcess::exportLog: %s", error.what());
        return;
    }
    // The end mail tells the requester that the export succeeded; after a failure none is sent.
    send(requester, EndOfLogMail());
}

void EventLogProcess::clearLog(ZelMail& mail)
{
    LoadSaveMail order;
    order.fromMail(mail);
    if (order.getCommand() == kClearCommand && m_eventLog) {
        m_eventLog->clear();
    }
    // The reply goes out even if the command was another one or there is no store, so it does not
    // prove that the log was cleared.
    send(mail.getSender(), LoadSaveReplyMail());
}

} // namespace zel::eventreport
