// The console commands of ConsoleCmd on the modules of one module type,
// which the type declares beside its setters as kConsoleCommands and names
// in its hooks (SimulatedModuleHooks.h): the name
// its replies give a module ("<name> %i connected to Net %i") and the codes
// of its commands, kNone for a command the type has not.
#ifndef HELVIKBASE_CONSOLEMODULECOMMANDS_H
#define HELVIKBASE_CONSOLEMODULECOMMANDS_H

#include <cstdint>

struct ConsoleModuleCommands {
    static constexpr std::int32_t kNone = -1;

    const char* name;
    std::int32_t statusByte;
    std::int32_t moduleStatusByte;
    std::int32_t disconnect;
    std::int32_t connect;
};

#endif
