/*
 * Runs a periodic housekeeping loop that shows clock, running time and a heap address on the
 * screen and publishes I/O timing and load figures to the database. run() calls begin() once, then
 * repeats step() and a sleep. The stopwatch started in begin() feeds both the running time display
 * and the delayed switch-on of the alive supervision, so begin() must come before the first
 * step(). The performance figures come from the shared IoSyncPerformance instance, which is only
 * read here.
 */
#include "KMQuorSystem/Process1.h"

#include <cstdint>
#include <memory>

#include "Hw/PrintList.h"
#include "Hw/os_shell_time.h"
#include "IoFsm/IoInit.h"
#include "IoFsm/IoSyncPerformance.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelTimeProvider.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/sync/SyncProcess.h"

namespace {

constexpr long kScreenColumn = 60;
constexpr long kClockRow = 10;
constexpr long kRunningTimeRow = 9;
constexpr long kHeapProbeRow = 8;
constexpr std::size_t kHeapProbeBytes = 1000;
constexpr double kIoReadLoadWeight = 0.32;
constexpr double kRunExecLoadWeight = 0.34;
constexpr double kPostRunExecLoadWeight = 0.34;

DataBaseIdent ownElement(std::int32_t item, std::int32_t element)
{
    return DataBaseIdent(item, DataBaseIdent::kOwnUnitAtConstruction, element);
}

} // namespace

// write() and read() must handle the same fields in the same order; here that is a single long.
void PMessage::write(ZelMail& mail) const { mail.putLong(value); }

void PMessage::read(ZelMail& mail) { value = mail.getLong(); }

// A null argument selects the real shell, supervision switch or tick source, so a caller can
// replace any of them separately.
Process1::Process1(zel::hw::IOsShell* shell, ZelStopWatch::TickSource ticks, void (*enableAliveSupervision)())
    : ZelProcess(kProcessId, kSetup, "Process1", nullptr, true),
      m_shell(shell != nullptr ? shell : zel::hw::OsShell::instance()),
      m_enableAliveSupervision(enableAliveSupervision != nullptr ? enableAliveSupervision : &enableIoAliveSupervision),
      m_running(ticks != nullptr ? ticks : &OSH_getTickCount)
{
}

void Process1::run()
{
    begin();
    for (;;) {
        step();
        m_shell->OSH_sleep(kPeriodMs);
    }
}

void Process1::begin()
{
    m_running.start(true);
    IoSyncPerformance::instance();
    m_db.subscribe(ownElement(DBI_PERF_DO_MEASURE, 0), getProcessIdent(), false, true);
}

void Process1::step()
{
    // The switch of the pass before comes after its sleep.
    superviseAlive();
    takeMail();
    showScreen();
    writeItems();
}

// Does not block when the mailbox is empty, and takes at most one mail per pass, so a backlog
// drains one mail every period.
void Process1::takeMail()
{
    ZelMail mail;
    if (tryReceive(mail)) {
        PMessage message;
        message.fromMail(mail);
        printText("Process1: x=%d\n", static_cast<int>(message.value));
    }
}

void Process1::showScreen()
{
    ZelTimeProvider clock;
    ZelString text;
    printTextXY(kScreenColumn, kClockRow, "%s", clock.getTimeString(text).c_str());
    const std::int32_t seconds = m_running.getTime() / 1000;
    // The stopwatch counts milliseconds: 3725000 ms is 3725 s, which splits into 1 h, 62 % 60 = 2
    // min and 5 s.
    ZelTimeProvider::formatTime(seconds / 3600, seconds / 60 % 60, seconds % 60, text);
    printTextXY(kScreenColumn, kRunningTimeRow, "%s", text.c_str());
    // The address of a fresh block: a visible sign of heap growth.
    std::unique_ptr<char[]> probe(new char[kHeapProbeBytes]);
    // The cast to unsigned matches %X; where pointers are wider, only the low part of the address
    // is shown. The block is freed when the method returns.
    printTextXY(kScreenColumn, kHeapProbeRow, "%X",
                static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(probe.get())));
}

void Process1::writeLoads()
{
    const IoSyncPerformance& performance = IoSyncPerformance::instance();
    double ioRead[IoSyncPerformance::kLoadFigures];
    double runExec[IoSyncPerformance::kLoadFigures];
    double postRunExec[IoSyncPerformance::kLoadFigures];
    performance.copyIoReadLoad(ioRead);
    performance.copyRunExecLoad(runExec);
    performance.copyPostRunExecLoad(postRunExec);
    // A first I/O read figure of exactly zero is taken as no measurement. The shell's own load
    // then goes to element 0, and the other load items keep their former values.
    if (ioRead[0] == 0.0) {
        m_db.setFloat(ownElement(DBI_PERF_CPU_LOAD, 0), m_shell->OSH_getCpuLoad());
        return;
    }
    for (std::int32_t i = 0; i < IoSyncPerformance::kLoadFigures; ++i) {
        // The weights add up to 1, so the total stays on the scale of its parts: loads of 50, 40
        // and 30 give 16 + 13.6 + 10.2 = 39.8.
        m_db.setFloat(ownElement(DBI_PERF_CPU_LOAD, i),
                      kIoReadLoadWeight * ioRead[i] + kRunExecLoadWeight * runExec[i] +
                          kPostRunExecLoadWeight * postRunExec[i]);
        m_db.setFloat(ownElement(DBI_PERF_IO_READ_CPU_LOAD, i), ioRead[i]);
        m_db.setFloat(ownElement(DBI_PERF_RUN_EXEC_CPU_LOAD, i), runExec[i]);
        m_db.setFloat(ownElement(DBI_PERF_POST_RUN_EXEC_CPU_LOAD, i), postRunExec[i]);
    }
}

void Process1::writeItems()
{
    writeLoads();
    IoSyncPerformance& performance = IoSyncPerformance::instance();
    std::uint32_t minima[IoSyncPerformance::kValues];
    std::uint32_t maxima[IoSyncPerformance::kValues];
    std::int32_t averages[IoSyncPerformance::kValues];
    performance.copyMinima(minima);
    performance.copyMaxima(maxima);
    performance.copyAverages(averages);
    for (std::int32_t j = 0; j < IoSyncPerformance::kValues; ++j) {
        // One item holds three blocks in a row: minima, maxima, averages. With five values, value
        // 2 would have its minimum at element 2, its maximum at 7 and its average at 12.
        m_db.setLong(ownElement(DBI_PERF_IO_TIMES, j), static_cast<std::int32_t>(minima[j]));
        m_db.setLong(ownElement(DBI_PERF_IO_TIMES, IoSyncPerformance::kValues + j),
                     static_cast<std::int32_t>(maxima[j]));
        m_db.setLong(ownElement(DBI_PERF_IO_TIMES, 2 * IoSyncPerformance::kValues + j), averages[j]);
    }
    m_db.setLong(ownElement(DBI_PERF_SYNC_TIME, 0), SyncProcess::getCycleTime(0));
}

// Switches the supervision on once, in the first pass after the delay has been exceeded; clearing
// m_firstTime keeps later passes from calling the switch again.
void Process1::superviseAlive()
{
    if (m_firstTime && m_running.getTime() > kAliveSupervisionDelayMs) {
        m_enableAliveSupervision();
        printText("useAliveSupervision ON\n");
        m_firstTime = false;
    }
}
