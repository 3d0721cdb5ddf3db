// A ZelText over a std::string: reads from input, writes to output. Lines
// are written with CR LF, like the text files. readLine into a ZelString
// delivers at most pieceSize - 1 characters at a time, as the file classes
// do with their line buffers.
#ifndef ZELBASICTEST_STRINGTEXT_H
#define ZELBASICTEST_STRINGTEXT_H

#include <algorithm>
#include <cstring>
#include <string>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"

namespace texttest {

// Serves reads from one string and collects writes in another, so a test can feed text in and
// inspect what came out without a file. The reading calls share position and move it forward, so
// they can be mixed and each continues where the last one stopped. Writing only appends to output
// and leaves input and position alone.
class StringText : public ZelText {
public:
    // pieceSize counts the terminating null, so it must be at least 2 for readLine into a
    // ZelString to move forward.
    explicit StringText(std::string text = std::string(), std::size_t pieceSize = 300)
        : input(std::move(text)),
          m_pieceSize(pieceSize)
    {
    }

    using ZelText::readLine;
    using ZelText::writeLine;

    // The result counts bytes, not items: 3 items of 4 bytes give 12.
    std::int32_t write(const void* data, std::int32_t itemSize, std::int32_t itemCount) override
    {
        output.append(static_cast<const char*>(data), static_cast<std::size_t>(itemSize * itemCount));
        return itemSize * itemCount;
    }
    std::int32_t read(void* buffer, std::int32_t itemSize, std::int32_t itemCount) override
    {
        // Near the end the read is cut short: with 2 bytes left, a request for 2 items of 4
        // returns 2, and the next returns 0.
        const std::size_t n = std::min(input.size() - position, static_cast<std::size_t>(itemSize * itemCount));
        std::memcpy(buffer, input.data() + position, n);
        position += n;
        return static_cast<std::int32_t>(n);
    }
    bool remove() override { return false; }
    bool readLine(ZelString& line, bool keepNewline) override
    {
        std::string buffer(m_pieceSize, '\0');
        if (!readLine(&buffer[0], static_cast<std::int32_t>(m_pieceSize), keepNewline)) {
            return false;
        }
        // Taking the text up to the first null drops the unused rest of the buffer.
        line = buffer.c_str();
        return true;
    }
    bool readLine(char* buffer, std::int32_t size, bool keepNewline) override
    {
        if (position >= input.size()) {
            return false;
        }
        std::size_t n = 0;
        // With size 4, "abcdef\r\n" arrives as "abc", "def" and, without keepNewline, an empty
        // last piece that still returns true.
        while (n + 1 < static_cast<std::size_t>(size) && position < input.size()) {
            buffer[n++] = input[position++];
            if (buffer[n - 1] == '\n') {
                break;
            }
        }
        buffer[n] = '\0';
        if (!keepNewline && n > 0 && buffer[n - 1] == '\n') {
            buffer[--n] = '\0';
            // A CR goes only together with its LF in the same piece; if the piece ends between
            // them, the CR stays in the text.
            if (n > 0 && buffer[n - 1] == '\r') {
                buffer[n - 1] = '\0';
            }
        }
        return true;
    }
    bool readChar(char& c) override
    {
        if (position >= input.size()) {
            return false;
        }
        c = input[position++];
        return true;
    }
    bool writeLine(const ZelString& line, bool newline) override { return writeLine(line.c_str(), newline); }
    bool writeLine(const char* text, bool newline) override
    {
        output += text;
        if (newline) {
            output += "\r\n";
        }
        return true;
    }
    bool writeChar(char c) override
    {
        output.push_back(c);
        return true;
    }
    // Written text is in output at once, so a flush is only counted.
    void flush() override { ++flushes; }

    std::string input;
    std::size_t position = 0;
    std::string output;
    int flushes = 0;

private:
    std::size_t m_pieceSize;
};

} // namespace texttest

#endif
