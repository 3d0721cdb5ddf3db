// DFTTEventHandler: the DFTT diagnostic report in memory over its three
// stores (system, module and signal log). One entry per distinct event:
// the first report makes an entry with a new entry id and counter 1; a
// repeat raises the counter and moves the latest time; a signal event
// repeated within the same second counts once. Entries are written to the
// module log (kinds 0 and 1) or the signal log (kind 2).
//
// Producers (the module monitors, the I/O monitor logger, the DFTT event
// log process) call from their own threads; nothing is logged until
// enableLogging. Storing, the readers, the clearing of the vector and the
// hand-over of the live reporting run under one re-entrant lock, so a
// reader never sees a half-written entry. The logging flag is atomic.
#ifndef BASE_DFTTEVENTREPORT_DFTTEVENTHANDLER_H
#define BASE_DFTTEVENTREPORT_DFTTEVENTHANDLER_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "Base/dftteventreport/IDFTTEventHandler.h"
#include "Base/dftteventreport/IDFTTEventLog.h"
#include "ZelBasic/CriticalSection.h"

namespace zel::dftteventreport {

class DFTTEventHandler : public IDFTTEventHandler {
public:
    using Clock = std::function<ZelDateTime()>;

    // Loads the entries of the three logs (system, module, signal, each in
    // the store's order); the next entry id follows the largest loaded
    // (EntryIds.h), and is 0 when none is loaded or every id is negative. The
    // clock gives the time of the reports (default: the local time, whole
    // seconds). The logs are not owned.
    DFTTEventHandler(IDFTTEventLog& systemLog, IDFTTEventLog& moduleLog, IDFTTEventLog& signalLog,
                     Clock clock = Clock());

    // Only event ids added with addReportEventId(s) are logged.
    void logReportMail(std::int32_t eventId, bool state, std::int32_t boomNo) override;
    void logIoMonitorEvent(std::int64_t secondsSince1970, std::int32_t firstIdentity, std::int32_t secondIdentity,
                           std::int32_t eventId) override;
    void logSignalEvent(std::int32_t unitNo, std::int32_t parentUnitNo, std::int32_t eventId,
                        std::int32_t connectorId) override;
    void logModuleEvent(std::int32_t unitNo, std::int32_t parentUnitNo, std::int32_t eventId) override;

    std::int32_t getEntryCount() override;
    // Types 0 all, 1 first count, 2 last count, 3 count after (before, with
    // a negative count) the entry with the id; false for an unknown id or
    // type. An empty report answers true with count 0.
    bool getReadRange(std::int32_t type, std::int32_t& count, std::int32_t entryId, std::int32_t& first,
                      bool& backwards) override;
    bool getEntry(DFTTEventEntry& entry, std::int32_t index) override;
    bool getLatestEntry(DFTTEventEntry& entry) override;
    // Empties the three stores and the entries; ids start at 0 again.
    void clearLog() override;
    void addReportEventId(std::int32_t eventId) override;
    void addReportEventIds(const ZelList<std::int32_t>& eventIds) override;
    // Print "DFTT: Logging enabled" / "DFTT: Logging disabled".
    void enableLogging() override;
    void disableLogging() override;
    bool isLoggingEnabled() override { return m_logging.load(); }

    // The live reporting fed after every stored entry (not owned; null:
    // none).
    void setLiveReporting(IDFTTLiveReporting* liveReporting);

private:
    void storeEvent(DFTTEventEntry entry);
    void writeToLog(const DFTTEventEntry& entry);
    DFTTEventEntry makeEntry(std::int32_t logKind, std::int32_t parent, std::int32_t host, std::int32_t child,
                             std::int32_t eventId, bool state, const ZelDateTime& time) const;

    IDFTTEventLog& m_systemLog;
    IDFTTEventLog& m_moduleLog;
    IDFTTEventLog& m_signalLog;
    IDFTTLiveReporting* m_liveReporting;
    DFTTEventEntry m_latestEntry;
    bool m_hasLatestEntry;
    std::int32_t m_nextEntryId;
    std::vector<std::int32_t> m_reportIds;
    std::vector<DFTTEventEntry> m_entries;
    std::atomic<bool> m_logging;
    zel::thread::CriticalSection m_lock;
    Clock m_clock;
};

} // namespace zel::dftteventreport

#endif
