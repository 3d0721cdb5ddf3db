// Test helper: a ZelText that keeps the lines written to it; it can be told
// to refuse lines from a given one on.
#ifndef ZELGENERAL_TESTS_PROCESS_LINESINK_H
#define ZELGENERAL_TESTS_PROCESS_LINESINK_H

#include <string>
#include <vector>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"

class LineSink : public ZelText {
public:
    using ZelText::readLine;
    using ZelText::writeLine;

    bool remove() override
    {
        lines.clear();
        return true;
    }
    bool readLine(ZelString&, bool) override { return false; }
    bool readLine(char*, std::int32_t, bool) override { return false; }
    bool readChar(char&) override { return false; }
    bool writeLine(const ZelString& line, bool newline) override { return writeLine(line.c_str(), newline); }
    bool writeLine(const char* text, bool) override
    {
        if (static_cast<int>(lines.size()) >= refuseFrom) {
            return false;
        }
        lines.push_back(text != nullptr ? text : "");
        return true;
    }
    bool writeChar(char) override { return false; }

    std::vector<std::string> lines;
    int refuseFrom = 1 << 30;
};

#endif
