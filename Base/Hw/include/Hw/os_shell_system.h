// Process-wide services of the OS shell beside the tasks: memory figures,
// console key input, starting and stopping external programs, and the ICMP
// echo.
#ifndef HW_OS_SHELL_SYSTEM_H
#define HW_OS_SHELL_SYSTEM_H

#include <cstdint>

// Memory figures in bytes (each saturated at 0xFFFFFFFF), in this order.
// "Virtual" is the commit space: physical memory plus swap.
struct OSH_MemoryStatus {
    std::uint32_t totalPhysical;
    std::uint32_t availablePhysical;
    std::uint32_t totalVirtual;
    std::uint32_t availableVirtual;
    std::uint32_t memoryLoad;  // percent of physical memory in use
    std::uint32_t totalPhysicalAgain;
    std::uint32_t availablePhysicalAgain;
};

// Fills the record and returns it (all 0 when the figures cannot be read).
OSH_MemoryStatus& OSH_getMemoryStatus(OSH_MemoryStatus& status);

// One console key event.
struct OSH_ConsoleKey {
    std::int32_t kind;      // 0: a character, 1: a virtual key code
    std::int32_t released;  // 1 for a key release (never reported by a terminal)
    std::uint16_t code;     // the character or the virtual key code
};

// Takes the standard input once (later calls keep it); a terminal is switched
// to raw input (no echo, no line editing, no flow control; Ctrl-C still
// interrupts) until the program ends.
void OSH_openConsoleInput();
// Reads one key from the standard input (blocking), decoded as
// ConsoleKeyDecoder describes: cursor, editing and function keys come as
// virtual key codes (up 38, down 40, left 37, right 39, home 36, end 35,
// insert 45, delete 46, page up 33, page down 34, F1 to F12 112 to 123);
// other keys as characters (Enter 13, backspace 8). False at the end of the
// input or on a failed read ("error calling, ReadConsoleInput\n" is printed).
bool OSH_readConsoleKey(OSH_ConsoleKey& key);
// The terminal as the program found it: the console input's raw mode ended
// and the console's cursor shown on the line below its screen
// (Cprin_leaveScreen). At exit and in OSH_endProgram.
void OSH_restoreTerminal();

// A started program.
struct OSH_ProcessInfo {
    std::int32_t processId;  // 0: none
};

// Starts the program (a path, not searched for) with the arguments of the
// command line (separated by blanks; double quotes group). The hidden flag
// has no meaning here: the program shares the console. False, with a
// failed-check report and a cleared record, when it cannot be started.
bool OSH_startProcess(OSH_ProcessInfo& info, const char* programPath, const char* commandLine,
                      bool hidden);
// Ends the program at once and collects it; true when it was ended.
bool OSH_stopProcess(OSH_ProcessInfo& info);

// One ICMP echo request (time to live 128) to the IPv4 address in host
// order; the round-trip time in milliseconds, or -1 on time-out, an error
// reply, or where the system does not allow unprivileged echo sockets.
std::int32_t OSH_ping(std::uint32_t address, std::uint32_t timeoutMs);

// The end of the program by SIGINT, SIGTERM or SIGHUP (a closed terminal, a
// dropped remote session). Blocking them for the calling thread before any
// other thread exists blocks them for every thread the program creates
// afterwards; the main thread then takes them with
// OSH_waitTerminationSignal, which waits (for ever) and answers the signal's
// number; a wait of the start-up that may last takes one that came meanwhile
// with OSH_takeTerminationSignal (0 when none is pending).
//
// OSH_endProgram is the one end of the program, by a signal or by a start
// that failed: it runs the steps given to OSH_atProgramEnd in their order
// (the NV-RAM proxy's flush, once it is assembled), lets the console show
// the lines posted so far (at most 1 s), ends the connection of every CAN
// net, restores the terminal, removes the instance's lock files, flushes the
// standard streams and ends the process with the status at once, without
// running static destructors (process threads may still be running).
void OSH_blockTerminationSignals();
int OSH_waitTerminationSignal();
int OSH_takeTerminationSignal();
[[noreturn]] void OSH_endProgram(int status);

typedef void (*OSH_EndStep)();
void OSH_atProgramEnd(OSH_EndStep step);

#endif
