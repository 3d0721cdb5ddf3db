// Test helpers for processes: the OS shell set up once (under the name
// "ProcTests"), process ids made known to the program's process map as
// processes of this node, bounded waits, and the end of a thread as an
// event.
#ifndef ZELGENERAL_TESTS_PROCESS_PROCESSTESTSUPPORT_H
#define ZELGENERAL_TESTS_PROCESS_PROCESSTESTSUPPORT_H

#include <atomic>

#include "HwTest/BoundedWait.h"
#include "HwTest/Shell.h"
#include "process/LocalProcessIds.h"

namespace proctest {

inline void ensureShell()
{
    hwtest::ensureShell("ProcTests");
}

// Polls the condition every millisecond for at most the limit; true when it
// held.
using hwtest::waitFor;

// Sets the flag once the calling thread has ended: after its task entry has
// returned, so after everything the thread body still did past its work.
inline void flagThreadEnd(std::atomic<bool>& ended)
{
    struct EndFlag {
        std::atomic<bool>* flag = nullptr;
        ~EndFlag()
        {
            if (flag != nullptr) {
                flag->store(true);
            }
        }
    };
    thread_local EndFlag endFlag;
    endFlag.flag = &ended;
}

} // namespace proctest

#endif
