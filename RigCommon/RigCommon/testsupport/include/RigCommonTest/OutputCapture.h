// Records, in one order, the lines printed on the program's console
// (printText), the texts printed at a position (printTextXY) and the
// developer-log entries written while it lives. The console outputs are
// registered once per test program with the program's print list (which
// cannot remove them); only a living capture records.
//
//     rigc::test::OutputCapture output;
//     logger.print("x %d", 1);
//     output.entries();   // {{Kind::DeveloperLog, "x 1", 0}, {Kind::Console, "x 1", 0}}
#ifndef RIGCOMMONTEST_OUTPUTCAPTURE_H
#define RIGCOMMONTEST_OUTPUTCAPTURE_H

#include <cstdint>
#include <string>
#include <vector>

namespace rigc::test {

class OutputCapture {
public:
    enum class Kind { Console, ConsoleAt, DeveloperLog };
    struct Entry {
        Kind kind;
        std::string text;
        // The developer-log kind, or the column of a positioned text.
        std::int32_t value;
        bool operator==(const Entry& other) const
        {
            return kind == other.kind && text == other.text && value == other.value;
        }
    };

    OutputCapture();
    ~OutputCapture();
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    std::vector<Entry> entries() const;
    void clear();
};

} // namespace rigc::test

#endif
