// eventlog_peer: one start of a program that keeps the event report in the
// NV-RAM file of its working directory, for the restart tests. It registers
// the report's NV variable as the start-up does, makes the NV-RAM store and
// prints what it found:
//
//     eventlog_peer [clear] <adds> [kill]
//
//     <head> <tail> <count> <next entry id>
//
// then clears the store when asked, adds the entries (event ids 1000 up)
// and, with "kill", ends itself with SIGKILL instead of returning.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Base/eventreport/EventLogInNVRam.h"
#include "Hw/NvRam.h"
#include "ZelGeneral/can/FrameworkHooks.h"

using zel::eventreport::EventEntry;
using zel::eventreport::EventLogInNVRam;

int main(int argc, char** argv)
{
    installFrameworkHooks();
    int arg = 1;
    const bool clear = argc > arg && std::string(argv[arg]) == "clear";
    arg += clear ? 1 : 0;
    if (argc <= arg) {
        std::fprintf(stderr, "usage: eventlog_peer [clear] <adds> [kill]\n");
        return 2;
    }
    const long adds = std::strtol(argv[arg], nullptr, 10);
    const bool kill = argc > arg + 1 && std::string(argv[arg + 1]) == "kill";

    NvVarTable::instance()->append({EventLogInNVRam::kNvVariableId, 80, 269});
    NvVariables registry(NvRam::instance(), *NvVarTable::instance());
    EventLogInNVRam store(registry, 269);
    std::printf("%ld %ld %ld %ld\n", static_cast<long>(store.getHead()), static_cast<long>(store.getTail()),
                static_cast<long>(store.getCount()), static_cast<long>(store.getNextEntryId()));
    std::fflush(stdout);
    if (clear) {
        store.clear();
    }
    for (long i = 0; i < adds; ++i) {
        EventEntry entry;
        entry.m_eventId = static_cast<std::int32_t>(1000 + i);
        store.add(entry);
    }
    if (kill) {
        std::raise(SIGKILL);
    }
    return 0;
}
