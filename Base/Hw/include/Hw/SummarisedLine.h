// SummarisedLine: a console line that outside input decides how often the
// program says ("Client found!!" for each connection of a client), printed
// at most once a period (1 s) so that a client connecting in a loop cannot
// grow the log without bound. The first of a period is printed as it is;
// those that follow within the period are counted, and the count is said
// as "<text> (<n> more times)" once the period is over: at the next say, or
// at flush, which its owner calls at least once a period while a count
// waits. Its clock is the tick source given (null: the OS tick count).
// Belongs to one thread.
#ifndef HW_SUMMARISEDLINE_H
#define HW_SUMMARISEDLINE_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"

class SummarisedLine {
public:
    static constexpr std::int32_t kPeriodMs = 1000;

    // The text is not copied: it must live as long as the line.
    SummarisedLine(const char* text, ZelStopWatch::TickSource ticks);

    void say();
    // Says the count when its period is over.
    void flush();
    bool isCounting() const { return m_count > 0; }

private:
    const char* m_text;
    ZelStopWatch m_watch;
    bool m_said = false;
    long m_count = 0;
};

#endif
