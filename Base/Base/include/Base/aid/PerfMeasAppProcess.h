// PerfMeasAppProcess ("PerfMeasApp"): on a command button mail with code
// -28 or -4 it measures: it writes the free memory item, mails one
// TaskInfoMail per task of the task list to the sender of the button mail
// and then a GeneralStatusMail with status 1 (the list is complete), and
// writes the platform's two resource figures and the free memory in KiB.
// Codes -29 and -7 do nothing; any other code is a failed check (source
// PerfMeasAppProcess). Mails of other ids are dropped.
//
//     DBI_FREE_HEAP_MEMORY   -133  available physical memory, bytes
//     DBI_PERF_FREE_HANDLES  -134  first resource figure
//     DBI_PERF_FREE_OBJECTS  -135  second resource figure
//     DBI_PERF_FREE_TYPES    -136  available physical memory, KiB
//
// The process id follows the module type: -28 on a boom module, -65 on the
// CCI, -2 (no process) on any other.
#ifndef BASE_AID_PERFMEASAPPPROCESS_H
#define BASE_AID_PERFMEASAPPPROCESS_H

#include <cstdint>

#include "Base/aid/TaskInfoMail.h"
#include "Base/aid/TaskListReader.h"
#include "Hw/OsShell.h"
#include "ZelGeneral/process/ZelProcess.h"

class ZelMail;

class PerfMeasAppProcess : public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kPerfMeasAppProcess, StackSize{10240}, MailboxSize{200}};
    static constexpr std::int32_t kFreeHeapMemoryItem = -133;
    static constexpr std::int32_t kFreeHandlesItem = -134;
    static constexpr std::int32_t kFreeObjectsItem = -135;
    static constexpr std::int32_t kFreeTypesItem = -136;

    // Created held. Null takes the process-wide OS shell for the task list,
    // the memory and the resource figures.
    explicit PerfMeasAppProcess(zel::hw::IOsShell* shell = nullptr);

    void run() override;
    // Handles one mail on the calling thread.
    void handle(ZelMail& mail);

private:
    void measure(const ProcessIdent& requester);

    zel::hw::IOsShell* m_shell;
    TaskListReader m_reader;
    TaskInfoMail m_reply;
};

#endif
