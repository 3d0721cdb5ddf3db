// The console's key input: the standard input through one terminal keyboard
// for the whole program, so that control keys (Ctrl-Q, Ctrl-S), Enter,
// backspace and the function and cursor keys arrive as the console expects
// them.
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "Hw/Cprin.h"
#include "Hw/TerminalKeyboard.h"
#include "Hw/os_shell_system.h"
#include "ZelBasic/PrintHooks.h"

namespace {

std::once_flag g_openOnce;
// Never destroyed: the console task may still be reading when the program
// ends; the terminal gets its settings back at exit.
std::atomic<TerminalKeyboard*> g_keyboard{nullptr};
std::mutex g_restoreMutex;

void restoreKeyboard()
{
    std::lock_guard<std::mutex> guard(g_restoreMutex);
    if (TerminalKeyboard* keyboard = g_keyboard.load()) {
        keyboard->restore();
    }
}

void openInput()
{
    g_keyboard = new TerminalKeyboard(STDIN_FILENO);
    std::atexit(restoreKeyboard);
}

} // namespace

void OSH_openConsoleInput()
{
    std::call_once(g_openOnce, openInput);
}

void OSH_restoreTerminal()
{
    restoreKeyboard();
    Cprin_leaveScreen();
}

bool OSH_readConsoleKey(OSH_ConsoleKey& key)
{
    OSH_openConsoleInput();
    TerminalKeyboard& keyboard = *g_keyboard.load();
    if (keyboard.readKey(key)) {
        return true;
    }
    if (keyboard.hasFailed()) {
        printHook("error calling, ReadConsoleInput\n");
    }
    return false;
}
