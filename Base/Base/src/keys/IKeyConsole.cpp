/*
 * Connects the key map's console actions to the program: typed commands go to ConsoleCommander,
 * scrolling back goes to PrintList.
 */
#include "Base/keys/IKeyConsole.h"

#include "Hw/PrintList.h"
#include "ZelGeneral/console/ConsoleCommander.h"
#include "ZelGeneral/database/PrintOutputs.h"

void ProgramKeyConsole::openCommandLine()
{
    // Cleared first so that the prompt is not wiped again.
    clearInputLine();
    printChar('>');
    printChar('_');
}

// A true result makes IKeyMap leave command mode.
bool ProgramKeyConsole::commandKey(std::int32_t code) { return ConsoleCommander::handleKeyAndExecute(code); }

void ProgramKeyConsole::enterScrollBack() { PrintList::instance()->enterEditMode(); }

void ProgramKeyConsole::scrollOlder() { PrintList::instance()->scrollUp(); }

void ProgramKeyConsole::scrollNewer() { PrintList::instance()->scrollDown(); }

void ProgramKeyConsole::leaveScrollBack() { PrintList::instance()->leaveEditMode(); }
