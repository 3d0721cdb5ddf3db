// DFTTEventLogProcess ("DFTTEventLogProcess", -283): the readers' way to the
// DFTT report. It takes
//
//     -153 DFTTLogRequestMail  types 0 to 3 answered with DFTTLogEntryMails
//                              and a DFTTEndOfLogMail (a type 3 request for
//                              an entry id not in the report gets no
//                              answer); 4 live reporting on to the sender,
//                              6 off; 5 the export file
//                              "DFTTEventReportLog.log" (41-byte entries) on
//                              the sender's RAM disk, then DFTTEndOfLogMail;
//                              types above 6 and negative ones are ignored
//     -115 GuiPopupMail        second word -2: the report is emptied, the
//                              monitor process (-288) gets the monitor reset
//                              mail, an IoMonitorResetEvent is published and
//                              the popup (-266, -1) shown
//     -113 ReportMail          logged by the handler
//
// Any other mail is a failed check. While live reporting is on, each entry
// the handler stores (on whichever thread stores it) goes to the live
// reader; the reader is handed over under a lock of its own.
//
// At construction the report is cleared once per machine: when the item
// DBI_DFTT_LOG_CLEARED (-503) is false, it is cleared and the item set.
#ifndef BASE_DFTTEVENTREPORT_DFTTEVENTLOGPROCESS_H
#define BASE_DFTTEVENTREPORT_DFTTEVENTLOGPROCESS_H

#include <atomic>
#include <cstdint>
#include <mutex>

#include "Base/dftteventreport/IDFTTEventHandler.h"
#include "Base/eventreport/ExportFileFactory.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace zel {
namespace events {
class IEventDispatcher;
}

namespace dftteventreport {

class DFTTEventLogProcess : public ZelProcess, public IDFTTLiveReporting {
public:
    static constexpr std::int32_t kProcessId = -283;
    static constexpr std::int32_t kLogClearedItem = -503;
    static constexpr std::int32_t kResetPopupWord = -2;
    static constexpr const char* kExportFileName = "DFTTEventReportLog.log";

    // Created held; the report is cleared once per machine (clearOnce). None
    // is owned; null export files are this node's, a null dispatcher the
    // local dispatcher of the system event registry, a null database the
    // program's.
    explicit DFTTEventLogProcess(IDFTTEventHandler& handler,
                                 zel::eventreport::IExportFileFactory* exportFiles = nullptr,
                                 zel::events::IEventDispatcher* dispatcher = nullptr,
                                 ZelDataBase* database = nullptr);

    // Clears the report when DBI_DFTT_LOG_CLEARED is false and sets it.
    static void clearOnce(IDFTTEventHandler& handler, ZelDataBase* database);

    void run() override;

    bool isLiveReporting() override { return m_liveReporting.load(); }
    // The handler's latest entry to the live reader; without one a failed
    // check.
    void sendLatestEntry() override;

private:
    void onMail(ZelMail& mail);
    void onRequest(ZelMail& mail);
    void sendEntries(const ProcessIdent& reader, std::int32_t type, std::int32_t count, std::int32_t entryId);
    void exportLog(const ProcessIdent& requester);
    void resetLog();
    ProcessIdent liveReader();

    IDFTTEventHandler& m_handler;
    std::atomic<bool> m_liveReporting;
    std::mutex m_liveReaderLock;
    ProcessIdent m_liveReader;
    zel::eventreport::LocalExportFileFactory m_localFiles;
    zel::eventreport::IExportFileFactory* m_exportFiles;
    zel::events::IEventDispatcher* m_dispatcher;
};

} // namespace dftteventreport
} // namespace zel

#endif
