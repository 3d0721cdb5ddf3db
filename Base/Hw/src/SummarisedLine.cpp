#include "Hw/SummarisedLine.h"

#include <utility>

#include "Hw/PrintList.h"

SummarisedLine::SummarisedLine(std::string text, ZelStopWatch::TickSource ticks)
    : m_text(std::move(text)), m_ticks(ticks != nullptr ? ticks : &OSH_getTickCount)
{
}

void SummarisedLine::print()
{
    ++m_counted;
    const std::uint32_t now = m_ticks();
    if (!m_printed || now - m_lastPrint >= kIntervalMs) {
        printNow(now);
    }
}

void SummarisedLine::flush()
{
    const std::uint32_t now = m_ticks();
    if (m_counted > 0 && now - m_lastPrint >= kIntervalMs) {
        printNow(now);
    }
}

void SummarisedLine::printNow(std::uint32_t now)
{
    if (m_counted == 1) {
        printText("%s", m_text.c_str());
    } else {
        const std::uint32_t tenths = (now - m_lastPrint) / 100;
        printText("%s (%d times in %u.%u s)", m_text.c_str(), static_cast<int>(m_counted),
                  static_cast<unsigned>(tenths / 10), static_cast<unsigned>(tenths % 10));
    }
    m_printed = true;
    m_lastPrint = now;
    m_counted = 0;
}
