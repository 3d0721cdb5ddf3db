// The output of the node peers driven by the tests over standard input and
// output: say writes one line whole, whichever thread calls it; printLine
// is the program's print hook, each print as a line "print <text>", and
// printBareLine the hook of the peers whose prints stand as lines of their
// own. And the start of a peer's program, its command line (the module
// number, the module list), and the ready line of the peers that serve a
// node's disk before their command loop.
#ifndef BASE_TESTPEERS_PEERLINES_H
#define BASE_TESTPEERS_PEERLINES_H

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Hw/OshApplicationFolders.h"
#include "Hw/ZelMutex.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneralTest/PeerCommands.h"

namespace peerlines {

// The module numbers of a list "<m>,<m>...".
inline std::vector<std::int32_t> moduleList(const std::string& text)
{
    std::vector<std::int32_t> modules;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        modules.push_back(std::atoi(item.c_str()));
    }
    return modules;
}

// The module numbers of the command line's "-modules=<m>,<m>..." (the last
// one given); none without it.
inline std::vector<std::int32_t> modulesOption(int argc, char** argv)
{
    std::vector<std::int32_t> modules;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind("-modules=", 0) == 0) {
            modules = moduleList(word.substr(9));
        }
    }
    return modules;
}

// Whether a word after the module number is the flag.
inline bool hasFlag(int argc, char** argv, const std::string& flag)
{
    for (int i = 2; i < argc; ++i) {
        if (argv[i] == flag) {
            return true;
        }
    }
    return false;
}

inline void say(const std::string& line)
{
    static std::mutex outputLock;
    std::lock_guard<std::mutex> lock(outputLock);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The print as a line after the prefix: the length of the print.
inline int sayPrinted(const char* prefix, const char* format, va_list args)
{
    char text[512];
    const int length = std::vsnprintf(text, sizeof text, format, args);
    say(prefix + std::string(text));
    return length;
}

inline int printLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int length = sayPrinted("print ", format, args);
    va_end(args);
    return length;
}

inline int printBareLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int length = sayPrinted("", format, args);
    va_end(args);
    return length;
}

// The command line of a peer started as "<program> <module> <options>...":
// kept for the program options (the port and the others), and its module
// number; false after saying the usage when the module number is missing.
inline bool takeCommandLine(int argc, char** argv, const char* usage, std::int32_t& module)
{
    CommandLineArgumentAccessor::store(argc, argv);
    if (argc < 2) {
        say(usage);
        return false;
    }
    module = std::atoi(argv[1]);
    return true;
}

// The start of a peer's program after its framework hooks, as a program's
// start-up makes it: the print hook, the quiet OS shell under the name (with
// its folders when createFolders), then the locks of the memory pool, the
// failed checks and the singletons.
inline void startProgram(const char* name, bool createFolders, PrintHookFunction print)
{
    printHook = print;
    OSH_setQuiet(true);
    OSH_init(name, createFolders);
    installProcessMutexes();
}

// Says "ready <own module number> <path of disk 2>", then takes the command
// lines.
template <class Run>
void serveCommands(Run&& run)
{
    const std::int32_t own = ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber();
    say("ready " + std::to_string(own) + " " + OSH_getDiskPath(2));
    takeCommands(std::forward<Run>(run));
}

} // namespace peerlines

#endif
