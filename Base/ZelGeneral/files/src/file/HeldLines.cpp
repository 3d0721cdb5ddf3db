/*
 * Cuts lines out of a text buffer and holds in m_text the bytes read but not yet handed out. One
 * of the gather methods comes first and tells whether anything is held; a takeLine then removes
 * one line together with its line end.
 */
#include "ZelGeneral/file/HeldLines.h"

#include <cstring>

#include "ZelBasic/ZelTextBuffer.h"

namespace zel::file {

namespace {

constexpr std::size_t kReserve = 1026;

} // namespace

HeldLines::HeldLines() : m_block()
{
    m_text.reserve(kReserve);
}

bool HeldLines::readBlock(ZelTextBuffer& buffer)
{
    const std::int32_t taken = buffer.read(m_block, kBlockSize);
    if (taken <= 0) {
        return false;
    }
    m_text.append(m_block, static_cast<std::size_t>(taken));
    return true;
}

bool HeldLines::gatherLine(ZelTextBuffer& buffer)
{
    // At most one block is read here, so a line without a feed in the held bytes comes out in
    // pieces; gatherWholeLine reads on instead.
    if (m_text.find('\n') == std::string::npos) {
        readBlock(buffer);
    }
    return !m_text.empty();
}

bool HeldLines::gatherWholeLine(ZelTextBuffer& buffer)
{
    while (m_text.find('\n') == std::string::npos && readBlock(buffer)) {
    }
    return !m_text.empty();
}

std::size_t HeldLines::lineLength(bool& withFeed) const
{
    const std::size_t feed = m_text.find('\n');
    withFeed = feed != std::string::npos;
    return withFeed ? feed : m_text.size();
}

std::string HeldLines::cut(std::size_t length, bool keepNewline) const
{
    std::string text = m_text.substr(0, length);
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    if (keepNewline) {
        text += '\n';
    }
    return text;
}

std::string HeldLines::takeLine(bool keepNewline)
{
    bool withFeed = false;
    const std::size_t length = lineLength(withFeed);
    std::string line = cut(length, keepNewline);
    m_text.erase(0, withFeed ? length + 1 : length);
    return line;
}

void HeldLines::takeLine(char* buffer, std::size_t limit, bool keepNewline)
{
    bool withFeed = false;
    const std::size_t length = lineLength(withFeed);
    // The buffer needs limit + 1 bytes, or limit + 2 with keepNewline. With limit 4, "abcdef\n"
    // gives "abcd" and leaves "ef\n", while "abcd\r\n" also loses its CR and LF, so that no empty
    // line follows.
    const std::string text = cut(length >= limit ? limit : length, keepNewline);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    if (length >= limit) {
        m_text.erase(0, limit);
        if (!m_text.empty() && m_text[0] == '\r') {
            m_text.erase(0, 1);
        }
        if (!m_text.empty() && m_text[0] == '\n') {
            m_text.erase(0, 1);
        }
    } else {
        m_text.erase(0, withFeed ? length + 1 : length);
    }
}

} // namespace zel::file
