// ConsoleLineEditor: the console's command-line editor, fed one key code at
// a time: the line being typed (at most 199 characters), the line completed
// with Enter, and a history of the last 25 lines, newest first, walked with
// the previous (-4) and next (-5) keys.
//
// Keys: 8 backspace, 13 Enter, 27 Escape, -4 previous, -5 next, 32..126
// printable; any other code does nothing. Only Enter and Escape complete
// the line (handleKey answers true).
#ifndef ZELGENERAL_CONSOLE_CONSOLELINEEDITOR_H
#define ZELGENERAL_CONSOLE_CONSOLELINEEDITOR_H

#include <cstdint>
#include <deque>
#include <string>

class IConsoleCommandDisplay;

class ConsoleLineEditor {
public:
    static constexpr std::size_t kMaxInput = 199;
    static constexpr std::size_t kHistoryLines = 25;

    static constexpr std::int32_t kBackspace = 8;
    static constexpr std::int32_t kEnter = 13;
    static constexpr std::int32_t kEscape = 27;
    static constexpr std::int32_t kPrevious = -4;
    static constexpr std::int32_t kNext = -5;

    // Edits the input line and shows the change on the display. A printable
    // character beyond 199 is a failed check and dropped.
    bool handleKey(std::int32_t code, IConsoleCommandDisplay& display);

    // Adds the line as the newest history line unless it is empty or equals
    // the newest one; the oldest goes when 25 are held.
    void remember(const std::string& line);

    // Clears the command line and shows ">_".
    static void showPrompt(IConsoleCommandDisplay& display);

    const std::string& getInputLine() const { return m_input; }
    const std::string& getEnteredLine() const { return m_entered; }
    const std::deque<std::string>& getHistory() const { return m_history; }
    bool isEscaped() const { return m_escaped; }
    void clearEscape() { m_escaped = false; }

private:
    void showLine(const std::string& line, IConsoleCommandDisplay& display);

    std::string m_input;
    std::string m_entered;
    std::deque<std::string> m_history;
    // Index into the history; -1 for no cursor.
    std::int32_t m_cursor = -1;
    bool m_escaped = false;
};

#endif
