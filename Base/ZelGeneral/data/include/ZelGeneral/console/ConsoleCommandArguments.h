// ConsoleCommandArguments: a command line parsed once for its handler: the
// command word (upper-cased), the first five numbers and the first five
// words after it, and the rest of the line after the command word.
//
//     "taskprio 3 x"  ->  word "TASKPRIO", numbers 3 0 0 0 0,
//                         strings "3" "x" "" "" "", rest "3 x"
//
// Numbers are read one after the other like "%ld" conversions: the first
// field that is no number ends them, the others keep 0; values beyond 32
// bits are held at the nearest bound. Words are cut to 199 characters.
#ifndef ZELGENERAL_CONSOLE_CONSOLECOMMANDARGUMENTS_H
#define ZELGENERAL_CONSOLE_CONSOLECOMMANDARGUMENTS_H

#include <cstdint>
#include <string>

class ConsoleCommandArguments {
public:
    static constexpr int kFields = 5;
    static constexpr std::size_t kMaxWord = 199;

    // Command number -1, numbers 0, texts empty.
    void reset();
    void parse(const std::string& line);

    std::int32_t commandNumber = -1;
    std::string command;
    std::int32_t numbers[kFields] = {};
    std::string strings[kFields];
    std::string rest;
};

#endif
