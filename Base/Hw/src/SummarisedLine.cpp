#include "Hw/SummarisedLine.h"

#include "Hw/PrintList.h"

SummarisedLine::SummarisedLine(const char* text, ZelStopWatch::TickSource ticks) : m_text(text), m_watch(ticks) {}

void SummarisedLine::say()
{
    flush();
    if (m_said && m_watch.getTime() < kPeriodMs) {
        ++m_count;
        return;
    }
    printText("%s", m_text);
    m_said = true;
    m_watch.start(true);
}

void SummarisedLine::flush()
{
    if (m_count == 0 || m_watch.getTime() < kPeriodMs) {
        return;
    }
    printText("%s (%ld more times)", m_text, m_count);
    m_count = 0;
    m_watch.start(true);
}
