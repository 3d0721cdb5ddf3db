// rb::MaintenanceLog: the maintenance log, two alternating text files on
// the RAM disk ("MainLog1.txt", "MainLog2.txt"), and the drilling-active
// item derived from the drill status.
//
// Each file starts with its header (lines end in CR LF):
//
//     !!!!!!!!!! MaintenanceLog !!!!!!!!!!!!!!!!!!
//     !!Version No: 1
//     !!Rig SerialNo: <SERIAL_NO_HIGH> <SERIAL_NO_LOW>
//     !!Created: yyyy-mm-dd hh:mm:ss
//     !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!
//     <one description line per trigger>
//     Date TimeRB <the trigger names>
//
// then entry lines "$ <date> <time> <text>" (a trigger's answer to a
// parameter order, never in the first cycle) and periodic lines
// "<date> <time><values of every trigger>". A file found above 200000 bytes
// is left for the other one, which is restarted. Construction prepares the
// files: a missing file gets its header; the first file stays current
// unless it is over the limit and the second is not; both over the limit
// restart the first.
//
// DBI_M_LOG_DRILLING_IS_ACTIVE becomes true once DBI_DRI_DRILL_STATUS has
// been 1 for more than 3 s (seen at the next update) and is written false
// on every drill-status change to another value.
//
// Triggers are the extension point: none are registered by the system.
#ifndef QUORSYSTEM_MAINTENANCELOG_H
#define QUORSYSTEM_MAINTENANCELOG_H

#include <cstdint>
#include <vector>

#include "Hw/ZelStopWatch.h"
#include "ZelBasic/ZelDateProvider.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelTimeProvider.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

namespace zel::time {
class ILocalClock;
} // namespace zel::time

namespace rb {

class IEventReport;

// An entry source of the maintenance log.
class LogTrigger {
public:
    explicit LogTrigger(const ZelString& name) : m_name(name) {}
    virtual ~LogTrigger() = default;
    // Appends the name to the column line.
    void appendName(ZelString& line) const { line += m_name; }
    // The description line of the file header.
    virtual void describe(ZelString& line) = 0;
    // An entry for the order: the text written into entry and made set.
    virtual void onOrder(const DbParamOrder& order, ZelString& entry, bool& made) = 0;
    // The period of the periodic values in ms; 0 for none.
    virtual std::int32_t getPeriod() = 0;
    virtual void appendValues(ZelString& line) = 0;

private:
    ZelString m_name;
};

class MaintenanceLog final {
public:
    static constexpr std::uint32_t kSizeLimit = 200000;
    static constexpr std::int32_t kDrillingActiveDelayMs = 3000;
    static const char* const kFirstFileName;
    static const char* const kSecondFileName;

    // The owner's process ident is subscribed to the drill status. A null
    // event report throws AssertNotNullFailure
    // "MaintenanceLog::m_pEventReport". Watches on the tick source and
    // dates and times on the clock (null: the defaults).
    MaintenanceLog(const ProcessIdent& owner, IEventReport* eventReport, ZelStopWatch::TickSource ticks = nullptr,
                   zel::time::ILocalClock* clock = nullptr);
    MaintenanceLog(const MaintenanceLog&) = delete;
    MaintenanceLog& operator=(const MaintenanceLog&) = delete;

    virtual void handleOrder(const DbParamOrder& order);
    // The one-second cycle: the drilling-active delay, the periodic line.
    void update();
    // The current file copied into the target; false when the copy failed.
    bool copyTo(ZelRamFile& target);
    // The current file restarted with its header; EV_FILE_CLEARED reported.
    void clear();
    // Not owned; asked in the order of registration.
    void addTrigger(LogTrigger* trigger) { m_triggers.push_back(trigger); }

    std::int32_t getCurrentFileNumber() const { return m_fileNumber; }
    ZelString getCurrentFileName() const { return m_fileNumber == 1 ? kFirstFileName : kSecondFileName; }

private:
    void switchFile();
    // Opens the current file for writing (truncating it) and writes the
    // header; the file is left open for the caller.
    bool writeHeader();
    // True when the current file opens for reading; it is left open. A
    // missing file gets its header instead (false).
    bool openOrStart();
    void dateAndTime(ZelString& date, ZelString& time);
    std::int32_t period();

    ProcessIdent m_owner;
    IEventReport* m_pEventReport;
    ZelRamFile m_file;
    std::int32_t m_fileNumber = 1;
    bool m_firstCycle = true;
    bool m_drilling = false;
    std::vector<LogTrigger*> m_triggers;
    ZelStopWatch m_periodWatch;
    ZelTimeProvider m_timeProvider;
    ZelDateProvider m_dateProvider;
    ZelStopWatch m_drillingActiveWatch;
    DataBaseAccess m_db;
};

} // namespace rb

#endif
