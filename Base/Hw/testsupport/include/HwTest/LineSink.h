// Test helper: a text that keeps every line written to it, oldest first;
// reading from it fails. With LineEnds::kKept a line written with its
// newline flag ends in "\n" and a character written alone is a line of its
// own; with LineEnds::kDropped lines are kept as written and characters are
// refused. From line refuseFrom on it refuses lines, as a full disk does;
// remove() empties it.
#ifndef HWTEST_LINESINK_H
#define HWTEST_LINESINK_H

#include <string>
#include <vector>

#include "ZelBasic/ZelTextSink.h"

namespace hwtest {

enum class LineEnds { kDropped, kKept };

class LineSink : public ZelTextSink {
public:
    using ZelTextSink::writeLine;

    explicit LineSink(LineEnds ends = LineEnds::kDropped) : m_ends(ends) {}

    bool remove() override
    {
        lines.clear();
        return true;
    }
    bool writeLine(const char* text, bool newline) override
    {
        if (static_cast<int>(lines.size()) >= refuseFrom) {
            return false;
        }
        std::string line = text != nullptr ? text : "";
        if (newline && m_ends == LineEnds::kKept) {
            line += '\n';
        }
        lines.push_back(line);
        return true;
    }
    bool writeChar(char c) override
    {
        if (m_ends == LineEnds::kDropped) {
            return false;
        }
        lines.emplace_back(1, c);
        return true;
    }

    std::vector<std::string> lines;
    int refuseFrom = 1 << 30;

private:
    LineEnds m_ends;
};

} // namespace hwtest

#endif
