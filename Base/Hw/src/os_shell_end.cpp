#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "Hw/DDCanNet.h"
#include "Hw/ZelConsole.h"
#include "Hw/os_shell_instance.h"
#include "Hw/os_shell_system.h"

namespace {

// How long the end waits for the console to show its lines.
constexpr std::int32_t kShowLinesAtEndMs = 1000;

std::mutex& endStepsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<OSH_EndStep>& endSteps()
{
    static std::vector<OSH_EndStep> steps;
    return steps;
}

} // namespace

void OSH_atProgramEnd(OSH_EndStep step)
{
    std::lock_guard<std::mutex> lock(endStepsMutex());
    endSteps().push_back(step);
}

void OSH_endProgram(int status)
{
    std::vector<OSH_EndStep> steps;
    {
        std::lock_guard<std::mutex> lock(endStepsMutex());
        steps = endSteps();
    }
    for (const OSH_EndStep step : steps) {
        step();
    }
    ZelConsole::showPostedLines(kShowLinesAtEndMs);
    // A connection left open keeps the net's objects in /dev/shm.
    DDCanNet::disconnectAll();
    OSH_restoreTerminal();
    OSH_releaseInstance();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
