// The output of the node peers driven by the tests over standard input and
// output: say writes one line whole, whichever thread calls it; printLine
// is the program's print hook, each print as a line "print <text>", and
// printBareLine the hook of the peers whose prints stand as lines of their
// own. And the module numbers of a command line's list, and the command
// loop of the peers, with the ready line of those that serve a node's disk.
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
#include "ZelBasic/ModuleInfoProvider.h"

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

// Takes the command lines until "exit" or the end of input: each line's
// first word and the stream of the rest go to the run (an empty line is
// passed over).
template <class Run>
void takeCommands(Run&& run)
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "exit") {
            return;
        }
        if (!command.empty()) {
            run(command, in);
        }
    }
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
