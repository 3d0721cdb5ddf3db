/*
 * Keeps a text log in two files that take turns: once the current one is over the size limit, the
 * next periodic line goes to the other, which is started again with a new header. The triggers
 * supply the lines in two ways: handleOrder appends one when a trigger makes an entry from a
 * database change, and update appends one with the values of all triggers when the shortest
 * trigger period has passed. A separate watch delays the flag that says drilling is active.
 */
#include "QuorSystem/MaintenanceLog.h"

#include <cstdio>

#include "Base/ILogHeaderSource.h"
#include "Base/eventmap/BaseEventCatalog.h"
#include "QuorSystem/IEventReport.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace rb {

const char* const MaintenanceLog::kFirstFileName = "MainLog1.txt";
const char* const MaintenanceLog::kSecondFileName = "MainLog2.txt";

MaintenanceLog::MaintenanceLog(const ProcessIdent& owner, IEventReport* eventReport, ZelStopWatch::TickSource ticks,
                               zel::time::ILocalClock* clock)
    : m_owner(owner),
      m_pEventReport(eventReport),
      m_file(ZelString(kFirstFileName)),
      m_periodWatch(ticks),
      m_timeProvider(clock),
      m_dateProvider(clock),
      m_drillingActiveWatch(ticks)
{
    zel::assert::assertNotNull(m_pEventReport, "MaintenanceLog::m_pEventReport", __FILE__, __LINE__);

    // Each file missing gets its header; back on the first, a file over the
    // limit leaves the place to the other one, and both over restart the first.
    for (int file = 0; file < 2; ++file) {
        openOrStart();
        switchFile();
    }
    if (openOrStart() && m_file.getSize() > kSizeLimit) {
        switchFile();
        if (openOrStart() && m_file.getSize() > kSizeLimit) {
            switchFile();
            writeHeader();
        }
    }
    m_file.close();

    m_periodWatch.startWithTimeout(0, true);
    m_db.subscribe(DataBaseIdent::own(DBI_DRI_DRILL_STATUS), m_owner, false, true);
}

// Returns true with the file open for reading if it could be opened. Otherwise it starts the file
// with a header and returns false, so a caller looks at the size only of a file that was there
// before.
bool MaintenanceLog::openOrStart()
{
    if (m_file.open(ZelText::TextRead)) {
        return true;
    }
    writeHeader();
    return false;
}

void MaintenanceLog::switchFile()
{
    // The open file belongs to the old name, so it is closed before the object gets another.
    m_file.close();
    if (m_fileNumber == 1) {
        m_file.setName(ZelString(kSecondFileName));
        m_fileNumber = 2;
    } else {
        m_file.setName(ZelString(kFirstFileName));
        m_fileNumber = 1;
    }
}

void MaintenanceLog::dateAndTime(ZelString& date, ZelString& time)
{
    m_dateProvider.getDateString(date);
    m_timeProvider.getTimeString(time);
}

// Leaves the file open on success, so the caller must go on writing or close it. Each trigger adds
// a description line and its name to the column line, so the header shows the triggers registered
// at that moment.
bool MaintenanceLog::writeHeader()
{
    if (!m_file.open(ZelText::TextWrite)) {
        return false;
    }
    const ILogHeaderSource& source = ILogHeaderSource::installed();
    ZelString date;
    ZelString time;
    dateAndTime(date, time);
    char line[128];
    m_file.writeLine("!!!!!!!!!! MaintenanceLog !!!!!!!!!!!!!!!!!!", true);
    m_file.writeLine("!!Version No: 1", true);
    std::snprintf(line, sizeof line, "!!Rig SerialNo: %d %d", static_cast<int>(source.getSerialNoHigh()),
                  static_cast<int>(source.getSerialNoLow()));
    m_file.writeLine(line, true);
    std::snprintf(line, sizeof line, "!!Created: %s %s", date.c_str(), time.c_str());
    m_file.writeLine(line, true);
    m_file.writeLine("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!", true);
    ZelString columns("Date TimeRB ");
    for (LogTrigger* trigger : m_triggers) {
        ZelString description;
        trigger->describe(description);
        m_file.writeLine(description, true);
        trigger->appendName(columns);
    }
    m_file.writeLine(columns, true);
    return true;
}

void MaintenanceLog::handleOrder(const DbParamOrder& order)
{
    if (order.getDataBaseIdent().id == DBI_DRI_DRILL_STATUS) {
        // Status 1 counts as drilling. The active flag falls at once when drilling ends but rises
        // only in update, after the delay has run out, so a short spell of drilling does not set
        // it.
        m_drilling = order.getLong() == 1;
        if (m_drilling) {
            m_drillingActiveWatch.startWithTimeout(kDrillingActiveDelayMs, true);
        } else {
            m_db.setBool(DataBaseIdent::own(DBI_M_LOG_DRILLING_IS_ACTIVE), false);
            m_drillingActiveWatch.reset();
        }
        return;
    }
    ZelString date;
    ZelString time;
    dateAndTime(date, time);
    ZelString prefix("$ ");
    prefix += date;
    prefix += " ";
    prefix += time;
    prefix += " ";
    ZelString entry(date);
    bool made = false;
    for (LogTrigger* trigger : m_triggers) {
        trigger->onOrder(order, entry, made);
        // The triggers see the order in any case, but nothing is written until the first update
        // has run, so values that arrive at start are not logged as changes.
        if (made && !m_firstCycle && m_file.open(ZelText::TextAppend)) {
            ZelString line(prefix);
            line += entry;
            m_file.writeLine(line, true);
            m_file.close();
        }
    }
}

// Finds the shortest period among the triggers. A period of 0 means no periodic line, so it is
// passed over: 0, 5000 and 2000 give 2000, and 0 comes back only if no trigger has a period.
std::int32_t MaintenanceLog::period()
{
    std::int32_t smallest = 0;
    for (LogTrigger* trigger : m_triggers) {
        const std::int32_t p = trigger->getPeriod();
        if (p != 0 && (smallest == 0 || p < smallest)) {
            smallest = p;
        }
    }
    return smallest;
}

void MaintenanceLog::update()
{
    if (m_drilling && m_drillingActiveWatch.isExpired()) {
        m_db.setBool(DataBaseIdent::own(DBI_M_LOG_DRILLING_IS_ACTIVE), true);
        // Ends the delay, so later cycles do not write the flag again.
        m_drillingActiveWatch.reset();
    }
    const std::int32_t every = period();
    if (every == 0) {
        // The second test catches a period that became shorter while the watch ran with the old
        // one: started with 60000 and now 10000, the line is due once 10000 has passed.
        m_periodWatch.startWithTimeout(0, true);
    } else if (m_periodWatch.isExpired() || m_periodWatch.getTime() > every) {
        ZelString date;
        ZelString time;
        dateAndTime(date, time);
        ZelString line(date);
        line += " ";
        line += time;
        for (LogTrigger* trigger : m_triggers) {
            trigger->appendValues(line);
        }
        if (m_file.open(ZelText::TextAppend)) {
            // The size is looked at before the line is added, so a file may pass the limit; the
            // next periodic line then goes to the other file.
            if (m_file.getSize() > kSizeLimit) {
                switchFile();
                writeHeader();
            }
            m_file.writeLine(line, true);
            m_file.close();
        }
        m_periodWatch.startWithTimeout(every, true);
    }
    m_firstCycle = false;
}

// Copies only the file now in use; the other one of the pair is not included.
bool MaintenanceLog::copyTo(ZelRamFile& target)
{
    m_file.close();
    return target.copyFrom(m_file, false);
}

void MaintenanceLog::clear()
{
    // Writing the header anew is what clears the file, and it leaves the file open, hence the
    // close.
    writeHeader();
    m_file.close();
    m_pEventReport->report(zel::eventreport::kEvFileCleared, ProcessIdent(currentModuleIndex()));
}

} // namespace rb
