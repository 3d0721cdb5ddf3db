// EventLogProcess ("EventLogProcess", -13): runs the event report. It takes
//
//     -113 ReportMail      an event report: a new entry when the event
//                          has a text in the event map, also sent to the
//                          live reader; a boom other than 0 to 3 is kept
//                          as -2, as the mail answers it
//     -116 LogRequestMail  a reader's request (EventLogMails.h): listings
//                          answered with LogEntryMails and an EndOfLogMail,
//                          the live subscription, the export file
//                          "EventReportLog.log" on the reader's RAM disk
//                          (46-byte entries, oldest first) and the pacing
//     -12  LoadSaveMail    command 4 clears the report; every order is
//                          answered with a LoadSaveReplyMail of result 4
//
// Any other mail is a failed check. At its start the process stores
// EV_QUOR_STARTED (-99953, state false, boom -1). It owns the store; the
// store is used from this process's thread only. Pauses of the pacing go
// through the given OS shell; time stamps come from the local clock.
#ifndef BASE_EVENTREPORT_EVENTLOGPROCESS_H
#define BASE_EVENTREPORT_EVENTLOGPROCESS_H

#include <cstdint>
#include <memory>

#include "Base/eventreport/ExportFileFactory.h"
#include "Base/eventreport/IEventLog.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace zel {
namespace hw {
class IOsShell;
}

namespace eventreport {

class EventLogProcess : public ZelProcess {
public:
    static constexpr std::int32_t kProcessId = -13;
    static constexpr std::int32_t kQuorStartedEvent = -99953;
    static constexpr std::int32_t kClearCommand = 4;
    static constexpr const char* kExportFileName = "EventReportLog.log";

    // Created held; it runs when the start-up resumes the processes. The
    // export files are made by the given factory (null: this node's files
    // only); a null shell is the program's.
    EventLogProcess(std::unique_ptr<IEventLog> store, IExportFileFactory* exportFiles = nullptr,
                    zel::hw::IOsShell* osShell = nullptr);

    void run() override;

private:
    void onMail(ZelMail& mail);
    void onRequest(ZelMail& mail);
    void onReport(ZelMail& mail);
    void logEvent(std::int32_t eventId, bool state, std::int32_t boomNo);
    void sendEntries(const ProcessIdent& reader, std::int32_t type, std::int32_t count, std::int32_t fromId);
    void exportLog(const ProcessIdent& requester);
    void writeExport(ZelFile& file);
    void clearLog(ZelMail& mail);
    std::int32_t step(std::int32_t index, bool reverse) const;

    std::unique_ptr<IEventLog> m_eventLog;
    std::int32_t m_capacity;
    std::int32_t m_pause;
    std::int32_t m_pauseInterval;
    bool m_liveReporting;
    ProcessIdent m_liveReader;
    LocalExportFileFactory m_localFiles;
    IExportFileFactory* m_exportFiles;
    zel::hw::IOsShell* m_osShell;
};

} // namespace eventreport
} // namespace zel

#endif
