// Test helper: a ZelText over lines in memory, for the text forms of the
// database. Reads take the lines from the front, writes append to them, so
// what was saved can be loaded back from the same object.
#ifndef ZELGENERAL_TESTS_DATABASE_LINESTEXT_H
#define ZELGENERAL_TESTS_DATABASE_LINESTEXT_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"

class LinesText : public ZelText {
public:
    using ZelText::readLine;
    using ZelText::writeLine;

    // With opens false, open refuses.
    explicit LinesText(std::vector<std::string> in = {}, bool opens = true) : lines(std::move(in)), m_opens(opens) {}

    bool open(int) override { return m_opens; }
    void close() override {}
    bool remove() override { return false; }
    bool readLine(ZelString& line, bool) override
    {
        if (read >= lines.size()) {
            return false;
        }
        line = lines[read++].c_str();
        return true;
    }
    bool readLine(char*, std::int32_t, bool) override { return false; }
    bool readChar(char&) override { return false; }
    bool writeLine(const char* text, bool) override
    {
        lines.push_back(text);
        return true;
    }
    bool writeChar(char) override { return false; }

    std::vector<std::string> lines;
    // How many lines were read.
    std::size_t read = 0;

private:
    bool m_opens;
};

#endif
