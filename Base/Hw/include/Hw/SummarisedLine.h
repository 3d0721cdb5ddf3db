// SummarisedLine: a printed line whose number is up to others than the
// program (a client that connects and leaves in a loop), printed at most
// once an interval so that they cannot grow the log without bound. A line
// after a quiet interval is printed at once, as its text alone; those that
// come within the interval after a print are counted, and the first print
// once the interval is over says them all with their number and the time
// they came in:
//
//     <text> (<n> times in <s.t> s)
//
// flush prints the counted ones once the interval is over, so that none
// waits for a next one to be said. Times are counted on the tick source.
// Belongs to one user; not guarded.
#ifndef HW_SUMMARISEDLINE_H
#define HW_SUMMARISEDLINE_H

#include <cstdint>
#include <string>

#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"

class SummarisedLine {
public:
    static constexpr std::uint32_t kIntervalMs = 1000;

    explicit SummarisedLine(std::string text, ZelStopWatch::TickSource ticks = &OSH_getTickCount);

    // One more of the line.
    void print();
    // Prints the counted ones when the interval since the last print is over.
    void flush();
    // Lines are counted that flush has yet to print.
    bool isCounting() const { return m_counted > 0; }

private:
    void printNow(std::uint32_t now);

    std::string m_text;
    ZelStopWatch::TickSource m_ticks;
    bool m_printed = false;
    std::uint32_t m_lastPrint = 0;
    std::int32_t m_counted = 0;
};

#endif
