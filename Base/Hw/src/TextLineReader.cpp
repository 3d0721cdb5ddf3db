#include "TextLineReader.h"

#include "NativePath.h"

namespace zel::hw {

TextLineReader::TextLineReader(const std::string& name)
    : m_file(std::fopen(toNativePath(name).c_str(), "rb")), m_lastChar('\n')
{
}

TextLineReader::~TextLineReader()
{
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

int TextLineReader::next()
{
    const int c = std::fgetc(m_file);
    if (c != '\r') {
        return c;
    }
    const int following = std::fgetc(m_file);
    if (following == '\n') {
        return '\n';
    }
    if (following != EOF) {
        std::ungetc(following, m_file);
    }
    return c;
}

bool TextLineReader::readLine(std::string& line, std::size_t bufferSize)
{
    line.clear();
    if (m_file == nullptr || bufferSize < 2) {
        return false;
    }
    while (line.size() < bufferSize - 1) {
        const int c = next();
        if (c == EOF) {
            break;
        }
        line.push_back(static_cast<char>(c));
        m_lastChar = c;
        if (c == '\n') {
            break;
        }
    }
    return !line.empty();
}

} // namespace zel::hw
