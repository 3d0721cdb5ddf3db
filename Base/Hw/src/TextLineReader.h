// Line-by-line reading of a text file as the framework's text files are read:
// every carriage return and line feed pair arrives as a single line feed, and
// a line longer than the buffer arrives in several chunks.
#ifndef HW_SRC_TEXTLINEREADER_H
#define HW_SRC_TEXTLINEREADER_H

#include <cstddef>
#include <cstdio>
#include <string>

namespace zel::hw {

class TextLineReader {
public:
    // Opens the file (framework name, backslashes allowed) for reading.
    explicit TextLineReader(const std::string& name);
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    bool isOpen() const { return m_file != nullptr; }

    // The next line with its line feed, or the next bufferSize - 1
    // characters when the line is longer. False at the end of the file.
    bool readLine(std::string& line, std::size_t bufferSize);

    // True when the last character delivered was a line feed (or nothing was
    // delivered).
    bool endsWithLineFeed() const { return m_lastChar == '\n'; }

private:
    // The next character after the pair translation, or EOF.
    int next();

    std::FILE* m_file;
    int m_lastChar;
};

} // namespace zel::hw

#endif
