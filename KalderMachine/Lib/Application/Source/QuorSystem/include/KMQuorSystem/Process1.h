// Process1: the performance monitor of the machine program. Once a second it
// publishes the program's load and I/O timing figures as database items,
// shows the time of day, the running time and a heap probe on the console
// screen, prints the value of any mail it receives, and switches the I/O
// alive supervision on in its first pass after 30 s of running time.
//
//     DBI_PERF_IO_READ_CPU_LOAD        -32319  the I/O read load vector
//     DBI_PERF_POST_RUN_EXEC_CPU_LOAD  -32320  the post-run-execute load vector
//     DBI_PERF_RUN_EXEC_CPU_LOAD       -32321  the run-execute load vector
//     DBI_PERF_CPU_LOAD                -32322  element i: 0.32 x I/O read +
//                                      0.34 x run-execute + 0.34 x
//                                      post-run-execute load, element i
//     DBI_PERF_IO_TIMES                -32313  element 7 i + j: entry j of
//                                      statistics vector i (0 minima,
//                                      1 maxima, 2 averages)
//     DBI_PERF_SYNC_TIME               -32312  the cycle time of sync group 0, ms
//
// The load vectors are the I/O cycle's processor-load samples (last,
// minimum, maximum; IoSyncPerformance). Until the cycle has recorded any
// (the last I/O read load is 0) only DBI_PERF_CPU_LOAD element 0 is written,
// with the OS CPU load, and the per-phase load items keep their values.
// One pass is step(), on the process's stop watch; run() takes the mails,
// steps and sleeps 1000 ms for ever. Tests call step() on a manual clock.
#ifndef KMQUORSYSTEM_PROCESS1_H
#define KMQUORSYSTEM_PROCESS1_H

#include <cstdint>

#include "Hw/OsShell.h"
#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/process/ZelProcess.h"

// The one-long mail that Process1 prints (id 27); any mail is read as one.
class PMessage : public Message {
public:
    static constexpr std::int32_t kMessageId = 27;
    PMessage() : Message(kMessageId) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::int32_t value = 0;
};

class Process1 : public ZelProcess {
public:
    static constexpr std::int32_t kProcessId = 32;
    static constexpr ProcessSetup kSetup{TaskPriority::kProcess1, StackSize{16384}, MailboxSize{100}};
    static constexpr std::int32_t kAliveSupervisionDelayMs = 30000;
    static constexpr std::uint32_t kPeriodMs = 1000;

    // Created held. A null shell takes the program's OS shell for the CPU
    // load; a null tick source the OS tick count. The alive supervision is
    // the I/O system's unless another switch is given.
    explicit Process1(zel::hw::IOsShell* shell = nullptr, ZelStopWatch::TickSource ticks = nullptr,
                      void (*enableAliveSupervision)() = nullptr);

    void run() override;
    // Subscribes to DBI_PERF_DO_MEASURE and starts the running time.
    void begin();
    // One pass: the waiting mail, the screen, the items.
    void step();

private:
    void takeMail();
    void showScreen();
    void writeLoads();
    void writeItems();
    void superviseAlive();

    zel::hw::IOsShell* m_shell;
    void (*m_enableAliveSupervision)();
    ZelStopWatch m_running;
    DataBaseAccess m_db;
    bool m_firstTime = true;
};

#endif
