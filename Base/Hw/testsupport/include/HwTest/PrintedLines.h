// Test helper: a text for the program's print list that keeps every line
// printed to it, under a lock (the program's threads print); characters
// written alone are taken and dropped, reading fails.
#ifndef HWTEST_PRINTEDLINES_H
#define HWTEST_PRINTEDLINES_H

#include <mutex>
#include <string>
#include <vector>

#include "Hw/PrintList.h"
#include "ZelBasic/ZelTextSink.h"

namespace hwtest {

class PrintedLines : public ZelTextSink {
public:
    using ZelTextSink::writeLine;

    bool writeLine(const char* text, bool) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(text != nullptr ? text : "");
        return true;
    }
    bool writeChar(char) override { return true; }

    std::vector<std::string> all()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    // The lines so far, which are then forgotten.
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> lines;
        lines.swap(m_lines);
        return lines;
    }
    // The number of lines that hold the text.
    int count(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int n = 0;
        for (const std::string& each : m_lines) {
            n += each.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// Every line the program prints from the first call on: one set of lines
// on the program's print list, for the rest of the program.
inline PrintedLines& printedSinceFirstCall()
{
    static PrintedLines* const lines = [] {
        auto* made = new PrintedLines();
        PrintList::instance()->addText(made);
        return made;
    }();
    return *lines;
}

} // namespace hwtest

#endif
