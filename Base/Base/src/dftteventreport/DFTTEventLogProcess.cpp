/*
 * Runs the mail loop that serves the event log to its readers: stored entries on request, the
 * latest entry as a live report, an export to a file, and a reset. onMail sorts mails by id and
 * onRequest sorts log requests by type, while the handler finds the entries and does the logging.
 * The live reader is set by a request and read back through liveReader, both under the same lock.
 * A batch or export that goes through ends with an end-of-log mail.
 */
#include "Base/dftteventreport/DFTTEventLogProcess.h"

#include <exception>

#include "Base/Mail/GuiPopupMail.h"
#include "Base/Mail/ReportMail.h"
#include "Base/dftteventreport/DFTTLogMails.h"
#include "Base/dftteventreport/modulemonitor/MonitorProcess.h"
#include "Base/eventreport/LogExport.h"
#include "Base/eventreport/LogListing.h"
#include "Base/iomonitor/IoMonitorEvents.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/mail/EmptyMail.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace zel::dftteventreport {

namespace {

// The monitor reset: a bare mail.
class DfttMonitorResetMail : public EmptyMail {
public:
    DfttMonitorResetMail() : EmptyMail(kMonitorResetMailId) {}
};

} // namespace

DFTTEventLogProcess::DFTTEventLogProcess(IDFTTEventHandler& handler, zel::eventreport::IExportFileFactory* exportFiles,
                                         zel::events::IEventDispatcher* dispatcher, ZelDataBase* database)
    : ZelProcess(kProcessId, ProcessSetup{TaskPriority::kDFTTEventLogProcess, StackSize{0xC000}, MailboxSize{100}},
                 "DFTTEventLogProcess", nullptr, true),
      m_handler(handler),
      m_liveReporting(false),
      m_liveReader(),
      m_exportFiles(exportFiles != nullptr ? exportFiles : &m_localFiles),
      m_dispatcher(dispatcher)
{
    clearOnce(m_handler, database);
}

// Clears the log if the database flag still reads false, then sets the flag so that later starts
// keep their entries. The flag is set last: a start that breaks off during the clearing is
// repeated the next time.
void DFTTEventLogProcess::clearOnce(IDFTTEventHandler& handler, ZelDataBase* database)
{
    DataBaseAccess access(database);
    const DataBaseIdent cleared = DataBaseIdent::own(kLogClearedItem);
    bool ok = false;
    if (!access.getBool(cleared, ok)) {
        handler.clearLog();
        access.setBool(cleared, true);
    }
}

void DFTTEventLogProcess::run()
{
    ZelMail mail;
    for (;;) {
        receive(mail);
        onMail(mail);
    }
}

void DFTTEventLogProcess::onMail(ZelMail& mail)
{
    switch (mail.getMsgId()) {
    case DFTTLogRequestMail::kMessageId: onRequest(mail); break;
    case GuiPopupMail::kMessageId: {
        GuiPopupMail popup;
        popup.fromMail(mail);
        if (popup.getWord(2) == kResetPopupWord) {
            resetLog();
            sendGuiPopupValues(-266, -1);
        }
        break;
    }
    case ReportMail::kMessageId: {
        ReportMail report;
        report.fromMail(mail);
        // Preset to -1, so the handler gets -1 if the report leaves the number unset.
        std::int32_t boomNo = -1;
        report.getReportType(boomNo);
        m_handler.logReportMail(report.getEventId(), report.getState(), boomNo);
        break;
    }
    default:
        DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.getMsgId());
        break;
    }
}

void DFTTEventLogProcess::onRequest(ZelMail& mail)
{
    DFTTLogRequestMail request;
    request.fromMail(mail);
    std::int32_t type = 0;
    std::int32_t count = 0;
    std::int32_t entryId = 0;
    request.getRequest(type, count, entryId);
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3: sendEntries(mail.getSender(), type, count, entryId); break;
    case 4: {
        // The reader is stored before the flag goes up, so live reporting is not switched on while
        // the old or an empty reader is still in place. A later request of this type replaces the
        // reader; there is one at a time.
        std::lock_guard<std::mutex> lock(m_liveReaderLock);
        m_liveReader = mail.getSender();
        m_liveReporting = true;
        break;
    }
    case 5: exportLog(mail.getSender()); break;
    // Lowers the flag and leaves the stored reader as it is.
    case 6: m_liveReporting = false; break;
    default: break;
    }
}

// Lets the handler turn the request into a start index, a count and a direction, then mails that
// many entries. If the handler finds no range, the reader gets no mail at all, not even the
// end-of-log mail.
void DFTTEventLogProcess::sendEntries(const ProcessIdent& reader, std::int32_t type, std::int32_t count,
                                      std::int32_t entryId)
{
    std::int32_t index = 0;
    bool backwards = false;
    if (!m_handler.getReadRange(type, count, entryId, index, backwards)) {
        return;
    }
    zel::eventreport::sendEntryMails<DFTTEventEntry, DFTTLogEntryMail>(
        m_handler, index, count,
        [this, backwards](std::int32_t at) {
            // The log is treated as a ring, and its size is read again at each step because
            // entries may be added meanwhile. With 5 entries, going forwards from 4 gives 5 and
            // wraps to 0; going backwards from 0 gives -1 and wraps to 4.
            const std::int32_t entries = m_handler.getEntryCount();
            at += backwards ? -1 : 1;
            return at >= entries ? 0 : at < 0 ? entries - 1 : at;
        },
        [this, &reader](const DFTTLogEntryMail& mail, std::int32_t) { send(reader, mail); });
    send(reader, DFTTEndOfLogMail());
}

void DFTTEventLogProcess::exportLog(const ProcessIdent& requester)
{
    // A file of another node fails by exception when that node does not
    // answer; the report is then not exported and the process goes on.
    try {
        const bool exported = zel::eventreport::exportEntries<DFTTEventEntry>(
            *m_exportFiles, kExportFileName, requester,
            [this](std::int32_t& first, std::int32_t& count) {
                // The range call takes the count as input too, so it is set to the whole log
                // first.
                count = m_handler.getEntryCount();
                bool backwards = false;
                return m_handler.getReadRange(0, count, 0, first, backwards);
            },
            [this](DFTTEventEntry& entry, std::int32_t index) { return m_handler.getEntry(entry, index); },
            [](std::int32_t index) { return index + 1; });
        if (!exported) {
            return;
        }
    } catch (const std::exception& error) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "DFTTEventLogProcess::exportLog: %s", error.what());
        return;
    }
    // Reached after a successful export alone, so the requester can take this mail as the sign
    // that the file is complete.
    send(requester, DFTTEndOfLogMail());
}

// Empties the log before the monitors are told to reset. In the opposite order, an alarm raised
// again right after the reset could be wiped along with the old entries.
void DFTTEventLogProcess::resetLog()
{
    m_handler.clearLog();
    send(ProcessIdent(modulemonitor::MonitorProcess::kProcessId), DfttMonitorResetMail());
    zel::events::IEventDispatcher* dispatcher = m_dispatcher;
    if (dispatcher == nullptr) {
        dispatcher = zel::events::SystemEventRegistry::instance()->getLocalDispatcher();
    }
    dispatcher->dispatch(boost::intrusive_ptr<zel::events::Event>(new zel::iomonitor::IoMonitorResetEvent()));
}

// Hands out a copy, so the lock is released before the caller starts sending.
ProcessIdent DFTTEventLogProcess::liveReader()
{
    std::lock_guard<std::mutex> lock(m_liveReaderLock);
    return m_liveReader;
}

// Sends the newest entry to the reader registered last. It does not consult m_liveReporting, and
// it expects at least one entry in the log: a failed lookup is reported as an assertion and
// nothing is sent.
void DFTTEventLogProcess::sendLatestEntry()
{
    DFTTEventEntry entry;
    if (!m_handler.getLatestEntry(entry)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    DFTTLogEntryMail entryMail;
    entryMail.setEntry(entry);
    send(liveReader(), entryMail);
}

} // namespace zel::dftteventreport
