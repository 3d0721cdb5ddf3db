/*
 * Counts the faults found in a file but keeps the text of only the one with the lowest line
 * number, which summary() reports.
 */
#include "ZelBasic/FileFaults.h"

namespace {

constexpr std::size_t kQuotedLength = 40;

} // namespace

void FileFaults::add(long line, const std::string& what)
{
    // The count rises even when the text is not kept. Of two faults on the same line, the one
    // added first stays.
    if (m_count++ == 0 || line < m_firstLine) {
        m_first = line > 0 ? "line " + std::to_string(line) + ": " + what : what;
        m_firstLine = line;
    }
}

std::string FileFaults::summary() const
{
    return m_file + " " + m_first + (m_count > 1 ? " (" + std::to_string(m_count) + " faults in all)" : std::string());
}

// Bytes outside printable ASCII show as '?', so one UTF-8 character may give several.
std::string FileFaults::quoted(const std::string& text)
{
    std::string shown = "\"";
    for (std::size_t i = 0; i < text.size() && i < kQuotedLength; ++i) {
        const char c = text[i];
        shown += (c >= ' ' && c <= '~') ? c : '?';
    }
    return shown + (text.size() > kQuotedLength ? "...\"" : "\"");
}
