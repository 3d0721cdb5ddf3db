#include "ZelGeneral/console/ConsoleCommander.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <vector>

#include "Hw/ZelMutex.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/console/ConsoleCommandArguments.h"
#include "ZelGeneral/console/ConsoleLineEditor.h"
#include "ZelGeneral/console/IConsoleCommandDisplay.h"

namespace {

struct CommandItem {
    ConsoleCommander* handler;
    std::string name;
    std::uint32_t number;
};

// The program's one console command line.
struct CommandLineState {
    ConsoleLineEditor editor;
    std::vector<CommandItem> commands;
    ConsoleCommandArguments arguments;
    std::atomic<bool> enabled{false};
    ZelMutex mutex{"ConsoleCommander"};
    PrintListCommandDisplay console;
    std::atomic<IConsoleCommandDisplay*> display{nullptr};

    IConsoleCommandDisplay& out()
    {
        IConsoleCommandDisplay* installed = display.load();
        return installed != nullptr ? *installed : console;
    }
};

CommandLineState& commandLineState()
{
    return *Singleton<CommandLineState>().instance();
}

void show(IConsoleCommandDisplay& display, const char* text)
{
    for (const char* c = text; *c != '\0'; ++c) {
        display.putCommandChar(*c);
    }
}

// What the key editor would have let through: at most 199 characters, each
// printable or a tab.
bool isEditorLine(const std::string& line)
{
    if (line.size() > ConsoleLineEditor::kMaxInput) {
        return false;
    }
    for (char c : line) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 32 || u > 126) && c != '\t') {
            return false;
        }
    }
    return true;
}

// The common part of both executions; the caller holds the mutex.
bool executeLocked(const std::string& line)
{
    CommandLineState& s = commandLineState();
    s.editor.remember(line);
    if (!s.enabled.load()) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Console not enabled, wrong login level");
        return false;
    }
    s.arguments.parse(line);
    for (const CommandItem& item : s.commands) {
        if (item.name == s.arguments.command) {
            s.arguments.commandNumber = static_cast<std::int32_t>(item.number);
            return item.handler->execute();
        }
    }
    return false;
}

} // namespace

ConsoleCommander::ConsoleCommander()
{
    commandLineState();
}

ConsoleCommander::~ConsoleCommander() = default;

void ConsoleCommander::registerCommand(ConsoleCommander* handler, std::uint32_t commandNumber, const char* name)
{
    if (handler == nullptr || name == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    std::string upper(name);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    CommandLineState& s = commandLineState();
    std::lock_guard<ZelMutex> lock(s.mutex);
    s.commands.push_back(CommandItem{handler, upper, commandNumber});
}

void ConsoleCommander::setEnabled(bool enabled)
{
    commandLineState().enabled.store(enabled);
}

void ConsoleCommander::showPrompt()
{
    ConsoleLineEditor::showPrompt(commandLineState().out());
}

bool ConsoleCommander::handleKey(std::int32_t code)
{
    CommandLineState& s = commandLineState();
    std::lock_guard<ZelMutex> lock(s.mutex);
    return s.editor.handleKey(code, s.out());
}

bool ConsoleCommander::handleKeyAndExecute(std::int32_t code)
{
    CommandLineState& s = commandLineState();
    {
        std::lock_guard<ZelMutex> lock(s.mutex);
        s.editor.clearEscape();
    }
    if (!handleKey(code)) {
        return false;
    }
    std::lock_guard<ZelMutex> lock(s.mutex);
    IConsoleCommandDisplay& display = s.out();
    display.clearCommandLine();
    if (s.editor.isEscaped()) {
        show(display, "ESC");
    } else {
        show(display, executeLocked(s.editor.getEnteredLine()) ? "OK" : "????");
    }
    return true;
}

bool ConsoleCommander::executeLine(const char* line, bool echo)
{
    const std::string text = line != nullptr ? line : "";
    CommandLineState& s = commandLineState();
    std::lock_guard<ZelMutex> lock(s.mutex);
    if (!isEditorLine(text)) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Command line refused (%u characters)",
                                         static_cast<unsigned>(text.size()));
        if (echo) {
            s.out().printLine("CMD Error:");
        }
        return false;
    }
    if (echo) {
        s.out().printLine(("CMD: " + text).c_str());
    }
    const bool handled = executeLocked(text);
    if (echo && !handled) {
        s.out().printLine("CMD Error:");
    }
    return handled;
}

void ConsoleCommander::listCommands()
{
    CommandLineState& s = commandLineState();
    std::lock_guard<ZelMutex> lock(s.mutex);
    IConsoleCommandDisplay& display = s.out();
    const std::size_t limit = static_cast<std::size_t>(std::max(display.getLineLength() - 15, 0));
    std::string text;
    for (const CommandItem& item : s.commands) {
        if (text.size() > limit) {
            display.printLine(text.c_str());
            text.clear();
        }
        text += item.name;
        text += ' ';
    }
    if (!text.empty()) {
        display.printLine(text.c_str());
    }
}

void ConsoleCommander::setDisplay(IConsoleCommandDisplay* display)
{
    commandLineState().display.store(display);
}

std::int32_t ConsoleCommander::getCommandNumber()
{
    return commandLineState().arguments.commandNumber;
}

std::int32_t ConsoleCommander::getNumber(int index)
{
    if (index < 0 || index >= ConsoleCommandArguments::kFields) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    return commandLineState().arguments.numbers[index];
}

const std::string& ConsoleCommander::getString(int index)
{
    if (index < 0 || index >= ConsoleCommandArguments::kFields) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        static const std::string kEmpty;
        return kEmpty;
    }
    return commandLineState().arguments.strings[index];
}

const std::string& ConsoleCommander::getRest()
{
    return commandLineState().arguments.rest;
}
