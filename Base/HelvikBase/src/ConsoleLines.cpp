/*
 * Keeps the latest console lines in memory, newest first, for copying out. Text collects in a
 * partial line until a newline completes it; append() then puts it at the front, or in a waiting
 * list while the lines are held. One mutex guards all of this, and append() relies on its caller
 * to hold it.
 */
#include "HelvikBase/ConsoleLines.h"

#include "Gui/ConsoleMessageView.h"
#include "Hw/PrintList.h"
#include "ZelBasic/ZelString.h"

ConsoleLines* ConsoleLines::registerLocal()
{
    // Made and registered once, on the first call, and not deleted, since its pointer has been
    // handed out.
    static ConsoleLines* const s_lines = [] {
        ConsoleLines* lines = new ConsoleLines;
        PrintList::instance()->addText(lines);
        ConsoleMessageSources::setLocal(lines);
        return lines;
    }();
    return s_lines;
}

bool ConsoleLines::writeLine(const ZelString& line, bool newline) { return writeLine(line.c_str(), newline); }

bool ConsoleLines::writeLine(const char* text, bool newline)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_partial += text != nullptr ? text : "";
    if (newline) {
        append(m_partial);
        m_partial.clear();
    }
    return true;
}

bool ConsoleLines::writeChar(char c)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (c == '\n') {
        append(m_partial);
        m_partial.clear();
    } else if (c != '\r') {
        m_partial += c;
    }
    return true;
}

void ConsoleLines::append(const std::string& line)
{
    if (m_held) {
        m_waiting.push_back(line);
        return;
    }
    m_lines.push_front(line);
    if (m_lines.size() > kCapacity) {
        m_lines.pop_back();
    }
}

void ConsoleLines::newestLine(ZelString& line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    line = ZelString(m_lines.empty() ? "" : m_lines.front().c_str());
}

long ConsoleLines::lineCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<long>(m_lines.size());
}

void ConsoleLines::hold()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = true;
}

void ConsoleLines::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared before the waiting lines are appended, or append() would only put them back to wait.
    m_held = false;
    std::vector<std::string> waiting;
    waiting.swap(m_waiting);
    for (const std::string& line : waiting) {
        append(line);
    }
}

void ConsoleLines::copyLines(long first, long count, std::vector<ZelString>& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    out.clear();
    for (long i = first; i >= 0 && i < first + count && i < static_cast<long>(m_lines.size()); ++i) {
        out.emplace_back(m_lines[static_cast<std::size_t>(i)].c_str());
    }
}
