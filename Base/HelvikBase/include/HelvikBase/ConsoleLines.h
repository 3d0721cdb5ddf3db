// ConsoleLines: the last lines of the program's output (at most 500), kept
// for the console menu's message view. The program's print list writes
// every line to it once it is registered (ConsoleLines::registerLocal, which
// also makes it the toolkit's local console source). While held, new lines
// wait aside until release. Safe from any thread.
#ifndef HELVIKBASE_CONSOLELINES_H
#define HELVIKBASE_CONSOLELINES_H

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "Gui/BaseMessageView.h"
#include "ZelBasic/ZelTextSink.h"

class ConsoleLines : public ZelTextSink, public IMessageSource {
public:
    static constexpr std::size_t kCapacity = 500;

    // The program's instance, registered with the print list once.
    static ConsoleLines* registerLocal();

    using ZelTextSink::writeLine;
    bool writeLine(const ZelString& line, bool newline) override;
    bool writeLine(const char* text, bool newline) override;
    bool writeChar(char c) override;

    void newestLine(ZelString& line) override;
    long lineCount() override;
    void hold() override;
    void release() override;
    void copyLines(long first, long count, std::vector<ZelString>& out) override;

private:
    void append(const std::string& line);

    std::mutex m_mutex;
    std::string m_partial;
    std::deque<std::string> m_lines;  // newest first
    std::vector<std::string> m_waiting;
    bool m_held = false;
};

#endif
