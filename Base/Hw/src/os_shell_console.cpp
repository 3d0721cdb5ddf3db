// The console's key input: the standard input through one terminal keyboard
// for the whole program, so that control keys (Ctrl-Q, Ctrl-S), Enter,
// backspace and the function and cursor keys arrive as the console expects
// them.
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "Hw/TerminalKeyboard.h"
#include "Hw/os_shell_system.h"
#include "ZelBasic/PrintHooks.h"

namespace {

std::once_flag g_openOnce;
// Never destroyed: the console task may still be reading when the program
// ends; the terminal gets its settings back at exit.
TerminalKeyboard* g_keyboard = nullptr;

void restoreAtExit()
{
    g_keyboard->restore();
}

void openInput()
{
    g_keyboard = new TerminalKeyboard(STDIN_FILENO);
    std::atexit(restoreAtExit);
}

} // namespace

void OSH_openConsoleInput()
{
    std::call_once(g_openOnce, openInput);
}

bool OSH_readConsoleKey(OSH_ConsoleKey& key)
{
    OSH_openConsoleInput();
    if (g_keyboard->readKey(key)) {
        return true;
    }
    if (g_keyboard->hasFailed()) {
        printHook("error calling, ReadConsoleInput\n");
    }
    return false;
}
