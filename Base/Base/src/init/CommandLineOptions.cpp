/*
 * Finds options in one long text and reads the values behind them. find returns the position just
 * after the separator, which the caller passes on to getValue or getWord; it has to test for -1
 * first, because both treat the position as an offset into the text.
 */
#include "Base/init/detail/CommandLineOptions.h"

#include <sstream>

#include "ZelBasic/NoSuchArgumentException.h"

namespace {

bool isGap(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

} // namespace

// A hit counts when it stands at the start of the text, after a gap or after m_tokenSeparator, and
// the first such hit decides. Gaps before the separator are skipped: in "-port = 5000" the name
// ends at 5, "=" is at 6 and the result is 7.
long CommandLineOptions::find(const std::string& name, const std::string& separator, long start) const
{
    if (name.empty() || start < 0) {
        return -1;
    }
    std::size_t at = static_cast<std::size_t>(start);
    while ((at = m_text.find(name, at)) != std::string::npos) {
        if (at == 0 || isGap(m_text[at - 1]) || m_text[at - 1] == m_tokenSeparator) {
            std::size_t after = at + name.size();
            while (after < m_text.size() && isGap(m_text[after])) {
                ++after;
            }
            if (m_text.compare(after, separator.size(), separator) != 0) {
                return -1;
            }
            return static_cast<long>(after + separator.size());
        }
        ++at;
    }
    return -1;
}

template <>
std::uint16_t CommandLineOptions::getValue<std::uint16_t>(const std::string& name, long position) const
{
    try {
        std::istringstream in(m_text.substr(static_cast<std::size_t>(position)));
        // Read into a wider type than the result, so that 65536 is seen as too large and not cut
        // down to 0.
        unsigned long value = 0;
        in >> value;
        if (in.fail() || value > 65535) {
            throw zel::exception::NoSuchArgumentException(__FILE__, __LINE__, name + " is no number from 0 to 65535");
        }
        return static_cast<std::uint16_t>(value);
    } catch (const zel::exception::NoSuchArgumentException&) {
        // Passed on unchanged; the handler below would otherwise replace the range message with
        // its general one.
        throw;
    } catch (...) {
        throw zel::exception::NoSuchArgumentException(__FILE__, __LINE__, name + " unknown exception");
    }
}

// Skips gaps and returns the text up to the next gap, or an empty string when nothing but gaps
// follows.
std::string CommandLineOptions::getWord(long position) const
{
    std::size_t at = static_cast<std::size_t>(position);
    while (at < m_text.size() && isGap(m_text[at])) {
        ++at;
    }
    std::size_t end = at;
    while (end < m_text.size() && !isGap(m_text[end])) {
        ++end;
    }
    return m_text.substr(at, end - at);
}
