// EventReporting: turns a report of an event id into a ReportMail and sends
// its copies to the processes that must see it, as the event's description
// in the event map and the system configuration decide:
//
//     listeners            every registered listener, in registration order
//     event log (-13)      when eventClass is 1 or logSuppressed is 0
//     DFTT event log (-283) the same copy, when the DFTT log is enabled
//     displays (-4)        events with a detail (detailKind 1 and a detailId
//                          or a text) or shown to the operator: the GUI
//                          process of every active display, and the CCI
//                          alarm process (-47) when the CCI is active, for
//                          reports of the reporting ident (-3) or of a
//                          module index above 2; otherwise the source alone
//     receiver             when forwardToReceiver is 1 and the receiver's
//                          process id is not -2
//
// Reports made before startEventReporting wait in a queue (appended under a
// lock, so reports from several threads keep one order) and are routed when
// it starts, with the reporting ident as their source. An id the map does
// not know is routed with the default description: event log and listeners
// only.
//
//     reportEvent(-99951);                        // state 1, type -1
//     reportBoomEventState(id, false, boom);
#ifndef BASE_EVENTREPORT_EVENTREPORTING_H
#define BASE_EVENTREPORT_EVENTREPORTING_H

#include <atomic>
#include <cstdint>

#include "Base/Mail/ReportMail.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelQueue.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class IMailServer;
class SystemConfiguration;

namespace zel::eventreport {

class IEventMap;

class EventReporting {
public:
    static constexpr std::int32_t kReportingProcess = -3;
    static constexpr std::int32_t kEventLogProcess = -13;
    static constexpr std::int32_t kDfttEventLogProcess = -283;
    static constexpr std::int32_t kGuiProcess = -4;
    static constexpr std::int32_t kCciAlarmProcess = -47;

    // The program's reporting over the program's mail server and event map,
    // created on first use. It is the reporter of the configuration file
    // checksum from program start.
    static EventReporting* instance();

    // Neither is owned.
    EventReporting(IMailServer& server, IEventMap& map);
    EventReporting(const EventReporting&) = delete;
    EventReporting& operator=(const EventReporting&) = delete;

    // This module's reporting ident: process -3 on this module.
    static ProcessIdent reportingIdent();

    // The configuration whose active displays and CCI the routing uses (not
    // owned); without one there are no displays and no CCI.
    void setSystemConfiguration(const SystemConfiguration* configuration);

    // Routes one report, or queues it before the start.
    void sendReport(const ReportMail& report, const ProcessIdent& source);
    // Once: takes the active displays, keeps the receiver and routes the
    // queued reports in their order. Later calls do nothing.
    void startEventReporting(const ProcessIdent& receiver);
    bool isStarted() const { return m_started.load(std::memory_order_acquire); }
    // The reporting ident and idents of a module index above 3 are ignored;
    // a second registration of an ident is a failed check and adds nothing.
    void registerReportListener(const ProcessIdent& ident);

private:
    struct QueuedReport {
        std::int32_t eventId;
        bool state;
        std::int32_t type;
    };

    void route(const ReportMail& report, const ProcessIdent& source);
    void sendCopy(const ProcessIdent& receiver, const ReportMail& report);

    IMailServer& m_server;
    IEventMap& m_map;
    const SystemConfiguration* m_configuration = nullptr;
    ZelMutex m_lock;
    std::atomic<bool> m_started{false};
    ZelQueue<QueuedReport>* m_queue = nullptr;
    ProcessIdent m_receiver;
    ZelList<ProcessIdent> m_listeners;
    ZelList<std::int32_t> m_displays;
};

// The report functions of the program's reporting; the source is this
// module's reporting ident unless given.
void reportEvent(std::int32_t eventId, const ProcessIdent& source = EventReporting::reportingIdent());
void reportEventState(std::int32_t eventId, bool state,
                      const ProcessIdent& source = EventReporting::reportingIdent());
// The boom is the type when it is 0..3, else the type is -1.
void reportBoomEvent(std::int32_t eventId, std::int32_t boom,
                     const ProcessIdent& source = EventReporting::reportingIdent());
void reportBoomEventState(std::int32_t eventId, bool state, std::int32_t boom,
                          const ProcessIdent& source = EventReporting::reportingIdent());
// Any type travels as given.
void reportEventWithType(std::int32_t eventId, std::int32_t type,
                         const ProcessIdent& source = EventReporting::reportingIdent());
void reportEventStateWithType(std::int32_t eventId, bool state, std::int32_t type,
                              const ProcessIdent& source = EventReporting::reportingIdent());

} // namespace zel::eventreport

#endif
