// ConsoleCommander: the program's console command line. A command handler
// derives from ConsoleCommander, registers itself under one or more names
// and reads the parsed arguments of the line in execute:
//
//     class TaskPrioCommand : public ConsoleCommander {
//     public:
//         TaskPrioCommand() { registerCommand(this, 7, "taskprio"); }
//         bool execute() override { OSH_setTaskPriority(getNumber(0), TaskPriority{getNumber(1)}); return true; }
//     };
//
// The key handling feeds keys through handleKeyAndExecute; tools execute a
// whole line with executeLine. Executing a line remembers it in the
// history, parses it once and calls the first handler registered under its
// first word (names compare upper-case); nothing runs while the console is
// not enabled (the failed check "Console not enabled, wrong login level").
// Whole executions are serialised by the mutex "ConsoleCommander", so the
// parsed arguments belong to one execution at a time. Registered commands
// are never removed. One console command line exists per program.
#ifndef ZELGENERAL_CONSOLE_CONSOLECOMMANDER_H
#define ZELGENERAL_CONSOLE_CONSOLECOMMANDER_H

#include <cstdint>
#include <string>

class IConsoleCommandDisplay;

class ConsoleCommander {
public:
    ConsoleCommander();
    virtual ~ConsoleCommander();
    ConsoleCommander(const ConsoleCommander&) = delete;
    ConsoleCommander& operator=(const ConsoleCommander&) = delete;

    // Called for a matched command; true when handled.
    virtual bool execute() = 0;

    // The handler is not owned and must outlive the program's console.
    static void registerCommand(ConsoleCommander* handler, std::uint32_t commandNumber, const char* name);
    static void setEnabled(bool enabled);
    static void showPrompt();
    // Edits the command line; true only for Enter and Escape.
    static bool handleKey(std::int32_t code);
    // handleKey, and after Enter or Escape: "ESC", or the entered line
    // executed and "OK" or "????" shown; true after Enter or Escape.
    static bool handleKeyAndExecute(std::int32_t code);
    // With echo, prints "CMD: <line>" first and "CMD Error:" after a failed
    // execution. A line the key editor could not have produced (more than
    // 199 characters, or a character that is neither printable nor a tab)
    // is a failed check and is neither executed, echoed nor remembered.
    static bool executeLine(const char* line, bool echo);
    // The registered names, each followed by a blank, packed into lines of
    // about the console's line length less 15.
    static void listCommands();

    // Where the command line is shown; null restores the program's console.
    // Not owned.
    static void setDisplay(IConsoleCommandDisplay* display);

protected:
    // The parsed arguments of the line being executed.
    static std::int32_t getCommandNumber();
    static std::int32_t getNumber(int index);
    static const std::string& getString(int index);
    static const std::string& getRest();
};

#endif
