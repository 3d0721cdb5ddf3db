/*
 * Gives the time of day as one decimal number, hours * 10000 + minutes * 100 + seconds, and takes
 * such numbers apart or formats them. 09:05:30 is 90530.
 */
#include "ZelBasic/ZelTimeProvider.h"

#include "ZelBasic/LocalClock.h"
#include "ZelBasic/ZelString.h"

ZelTimeProvider::ZelTimeProvider(zel::time::ILocalClock* clock) : m_clock(clock) {}

ZelTimeProvider::~ZelTimeProvider() = default;

std::int32_t ZelTimeProvider::currentTime()
{
    // Without a clock of its own, the provider asks the shared local clock on each call.
    zel::time::ILocalClock& clock = m_clock != nullptr ? *m_clock : zel::time::localClock();
    const ZelSystemTime now = clock.now();
    return static_cast<std::int32_t>(now.hour) * 10000 + static_cast<std::int32_t>(now.minute) * 100 +
           static_cast<std::int32_t>(now.second);
}

// Reads the clock once, so the three parts belong to the same moment.
void ZelTimeProvider::getTime(int& hour, int& minute, int& second) { splitTime(currentTime(), hour, minute, second); }

ZelString& ZelTimeProvider::getTimeString(ZelString& out) { return formatTime(currentTime(), out); }

void ZelTimeProvider::splitTime(std::int32_t hhmmss, int& hour, int& minute, int& second)
{
    hour = hhmmss / 10000;
    // For 90530 the remainder 530 gives minute 5.
    minute = (hhmmss % 10000) / 100;
    second = hhmmss % 100;
}

ZelString& ZelTimeProvider::formatTime(std::int32_t hhmmss, ZelString& out)
{
    // A negative time yields this fixed text and not an error, so callers must not parse it as a
    // time.
    if (hhmmss < 0) {
        out = "99:99:99";
        return out;
    }
    int hour;
    int minute;
    int second;
    splitTime(hhmmss, hour, minute, second);
    return formatTime(hour, minute, second, out);
}

ZelString& ZelTimeProvider::formatTime(int hour, int minute, int second, ZelString& out)
{
    if (hour < 0 || minute < 0 || second < 0) {
        out = "99:99:99";
        return out;
    }
    out.format("%02d:%02d:%02d", hour, minute, second);
    return out;
}
