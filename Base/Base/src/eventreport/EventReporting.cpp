/*
 * Takes event reports from the whole program and mails copies to the processes that have to see
 * them. The free functions at the end build a ReportMail through send and pass it to sendReport on
 * the single instance. Until startEventReporting has run, reports wait in a queue; the start sets
 * the displays and the receiver, empties the queue and only then opens the direct way. From then
 * on route looks up each event in the event map and decides who gets a copy.
 */
#include "Base/eventreport/EventReporting.h"

#include "Base/config/CheckSumConfiguration.h"
#include "Base/config/SystemConfiguration.h"
#include "Base/eventmap/EventMap.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/StartupSettings.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace zel::eventreport {

namespace {

constexpr const char* kEventReportingSource = "Base\\Base\\Source\\IReport";
constexpr std::int32_t kDuplicateListenerCheck = 265;

// Gives setEventReporter a function with the event id as its only parameter, because a function
// pointer cannot carry the default source of reportEvent.
void reportToProgram(std::int32_t eventId)
{
    reportEvent(eventId);
}

// The checksum of the configuration file reports through the program's
// reporting wherever the reporting is part of the program.
[[maybe_unused]] const bool s_checksumReporterInstalled = (CheckSumConfiguration::setEventReporter(&reportToProgram), true);

bool hasDetail(const EventMapItem& item)
{
    // An item has a detail only when the kind is 1 and there is something to show, either an id or
    // a text.
    return item.detailKind == 1 && (item.detailId != 0 || !item.text.isEmpty());
}

} // namespace

EventReporting* EventReporting::instance()
{
    static EventReporting* const s_instance = new EventReporting(*MailServer::instance(), *EventMap::instance());
    return s_instance;
}

EventReporting::EventReporting(IMailServer& server, IEventMap& map)
    : m_server(server), m_map(map), m_lock("EventReporting")
{
}

ProcessIdent EventReporting::reportingIdent()
{
    return ProcessIdent(kReportingProcess);
}

// The pointer is kept, not a copy, so the configuration has to outlive its use here. The display
// list is read from it once, at the start, so a configuration set later changes only the CCI check
// in route.
void EventReporting::setSystemConfiguration(const SystemConfiguration* configuration)
{
    MutexLock lock(m_lock);
    m_configuration = configuration;
}

void EventReporting::sendReport(const ReportMail& report, const ProcessIdent& source)
{
    if (!isStarted()) {
        MutexLock lock(m_lock);
        // The second check under the lock is needed because the start may have finished between
        // the first check and the lock. Without it the report would land in a queue that nobody
        // empties any more.
        if (!isStarted()) {
            if (m_queue == nullptr) {
                m_queue = new ZelQueue<QueuedReport>();
            }
            std::int32_t type = -1;
            report.getReportTypeRaw(type);
            // Only the event id, the state and the raw type are kept. The source is dropped, and
            // the report later goes out as one from the reporting process itself.
            m_queue->push(QueuedReport{report.getEventId(), report.getState(), type});
            return;
        }
    }
    route(report, source);
}

void EventReporting::startEventReporting(const ProcessIdent& receiver)
{
    MutexLock lock(m_lock);
    // The first start wins: a later call returns here and its receiver is ignored.
    if (isStarted()) {
        return;
    }
    // Displays and receiver have to be in place before the queue is emptied, because route reads
    // both for each queued report.
    m_displays.clear();
    if (m_configuration != nullptr) {
        m_configuration->getActiveDisplays(m_displays);
    }
    m_receiver = receiver;
    if (m_queue != nullptr) {
        QueuedReport queued{};
        while (m_queue->pop(queued)) {
            ReportMail report;
            report.setEvent(queued.eventId, queued.state);
            report.setReportTypeRaw(queued.type);
            route(report, reportingIdent());
        }
        delete m_queue;
        m_queue = nullptr;
    }
    // Set last, after the queue is gone. The release order makes the displays and the receiver
    // visible to a thread that sees the flag set with an acquiring read.
    m_started.store(true, std::memory_order_release);
}

// A listener gets a copy of each routed report, whatever the event map says, including the queued
// ones if it registers before the start. The reporting process itself and module indexes above 3
// are turned away without a message. A second registration is reported and dropped, so no listener
// gets the same report twice.
void EventReporting::registerReportListener(const ProcessIdent& ident)
{
    if (ident == reportingIdent() || ident.getModuleIndex() > 3) {
        return;
    }
    MutexLock lock(m_lock);
    for (const ProcessIdent& listener : m_listeners) {
        if (listener == ident) {
            DebugInfo::reportAssert(kEventReportingSource, kDuplicateListenerCheck);
            return;
        }
    }
    m_listeners.addTail(ident);
}

void EventReporting::route(const ReportMail& report, const ProcessIdent& source)
{
    EventMapItem item;
    m_map.lookup(report.getEventId(), item);

    for (const ProcessIdent& listener : m_listeners) {
        sendCopy(listener, report);
    }
    // Class 1 events are logged even when the map suppresses logging. The DFTT log gets a copy
    // only of events that also go to the normal log.
    if (item.eventClass == 1 || item.logSuppressed == 0) {
        sendCopy(ProcessIdent(kEventLogProcess, 0, 0), report);
        if (StartupSettings::instance()->isDfttLogEnabled()) {
            sendCopy(ProcessIdent(kDfttEventLogProcess, 0, 0), report);
        }
    }
    if (hasDetail(item) || item.showToOperator == 1) {
        // A report from the reporting process itself, which includes the queued ones, or from a
        // module index above 2 goes to all active displays. A report from module index 1, for
        // example, goes back to its source alone.
        if (source == reportingIdent() || source.getModuleIndex() > 2) {
            for (std::int32_t display : m_displays) {
                sendCopy(ProcessIdent(kGuiProcess, 0, display), report);
            }
            if (m_configuration != nullptr && m_configuration->isCciActive()) {
                sendCopy(ProcessIdent(kCciAlarmProcess, 0, 0), report);
            }
        } else {
            sendCopy(source, report);
        }
    }
    // A receiver without a process means that nobody asked for forwarding, whatever the map item
    // says.
    if (m_receiver.getProcessId() != ProcessIdent::kNoProcess && item.forwardToReceiver == 1) {
        sendCopy(m_receiver, report);
    }
}

void EventReporting::sendCopy(const ProcessIdent& receiver, const ReportMail& report)
{
    // Each receiver gets a freshly built mail, with the reporting process as its sender and not
    // the source of the report.
    ZelMail mail(kReportingProcess, 0);
    report.toMail(mail);
    m_server.send(receiver, mail);
}

namespace {

// All the free report functions end here. The raw flag chooses how the type enters the mail: as
// given, or through setReportType, which also takes the boom number and the -1 of reports that
// have neither.
void send(std::int32_t eventId, bool state, std::int32_t type, bool raw, const ProcessIdent& source)
{
    ReportMail report;
    report.setEvent(eventId, state);
    if (raw) {
        report.setReportTypeRaw(type);
    } else {
        report.setReportType(type);
    }
    EventReporting::instance()->sendReport(report, source);
}

} // namespace

void reportEvent(std::int32_t eventId, const ProcessIdent& source)
{
    send(eventId, true, -1, false, source);
}

void reportEventState(std::int32_t eventId, bool state, const ProcessIdent& source)
{
    send(eventId, state, -1, false, source);
}

void reportBoomEvent(std::int32_t eventId, std::int32_t boom, const ProcessIdent& source)
{
    send(eventId, true, boom, false, source);
}

void reportBoomEventState(std::int32_t eventId, bool state, std::int32_t boom, const ProcessIdent& source)
{
    send(eventId, state, boom, false, source);
}

void reportEventWithType(std::int32_t eventId, std::int32_t type, const ProcessIdent& source)
{
    send(eventId, true, type, true, source);
}

void reportEventStateWithType(std::int32_t eventId, bool state, std::int32_t type, const ProcessIdent& source)
{
    send(eventId, state, type, true, source);
}

} // namespace zel::eventreport
