// KeyboardProcess: the process "KeyboardProcess" (priority 27) that reads
// the key events of the program's console and hands each to the key sink:
// characters to its character operation, the other keys (cursor, editing
// and function keys) to its key operation. Other console events are
// skipped. At the end of the console input (or when reading fails) the
// process stops reading.
//
// The process has no mail-server mailbox; it lives to the end of the
// program, and so must the sink.
#ifndef ZELGENERAL_CAN_KEYBOARDPROCESS_H
#define ZELGENERAL_CAN_KEYBOARDPROCESS_H

#include <cstdint>

#include "Hw/OsShell.h"
#include "ZelGeneral/process/ZelProcess.h"

class IConsoleKeySink;

class KeyboardProcess : public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kKeyboardProcess, StackSize{0x4000}};

    // The sink and the shell are not owned.
    explicit KeyboardProcess(IConsoleKeySink& sink, zel::hw::IOsShell& shell = *zel::hw::OsShell::instance());

    void run() override;

private:
    IConsoleKeySink& m_sink;
    zel::hw::IOsShell& m_shell;
};

#endif
