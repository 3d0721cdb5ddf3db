#include "ZelGeneral/console/ConsoleLineEditor.h"

#include <algorithm>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/console/IConsoleCommandDisplay.h"

bool ConsoleLineEditor::handleKey(std::int32_t code, IConsoleCommandDisplay& display)
{
    switch (code) {
    case kBackspace:
        if (!m_input.empty()) {
            m_input.pop_back();
            display.putCommandChar('\b');
            display.putCommandChar('\b');
            display.putCommandChar('_');
        }
        return false;
    case kEnter:
        m_entered = m_input;
        m_cursor = -1;
        m_input.clear();
        return true;
    case kEscape:
        m_escaped = true;
        m_cursor = -1;
        m_input.clear();
        return true;
    case kPrevious:
        if (!m_history.empty()) {
            const std::int32_t oldest = static_cast<std::int32_t>(m_history.size()) - 1;
            m_cursor = m_cursor < 0 ? 0 : std::min(m_cursor + 1, oldest);
            showLine(m_history[static_cast<std::size_t>(m_cursor)], display);
        }
        return false;
    case kNext:
        if (!m_history.empty() && m_cursor >= 0) {
            m_cursor = std::max(m_cursor - 1, 0);
            showLine(m_history[static_cast<std::size_t>(m_cursor)], display);
        }
        return false;
    default:
        break;
    }
    if (code >= 32 && code <= 126) {
        if (m_input.size() >= kMaxInput) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
            return false;
        }
        const char c = static_cast<char>(code);
        m_input.push_back(c);
        display.putCommandChar('\b');
        display.putCommandChar(c);
        display.putCommandChar('_');
    }
    return false;
}

void ConsoleLineEditor::remember(const std::string& line)
{
    if (line.empty() || (!m_history.empty() && m_history.front() == line)) {
        return;
    }
    if (m_history.size() >= kHistoryLines) {
        m_history.pop_back();
    }
    m_history.push_front(line);
}

void ConsoleLineEditor::showPrompt(IConsoleCommandDisplay& display)
{
    display.clearCommandLine();
    display.putCommandChar('>');
    display.putCommandChar('_');
}

void ConsoleLineEditor::showLine(const std::string& line, IConsoleCommandDisplay& display)
{
    display.clearCommandLine();
    display.putCommandChar('>');
    display.putCommandChar('_');
    display.putCommandChar('\b');
    for (char c : line) {
        display.putCommandChar(c);
    }
    m_input = line;
    display.putCommandChar('_');
}
