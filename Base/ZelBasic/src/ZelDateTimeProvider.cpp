#include "ZelBasic/ZelDateTimeProvider.h"

#include "ZelBasic/LocalClock.h"
#include "ZelBasic/ZelString.h"

ZelDateTimeProvider::ZelDateTimeProvider(zel::time::ILocalClock* clock) : m_clock(clock) {}

ZelSystemTime ZelDateTimeProvider::now() const
{
    return (m_clock != nullptr ? *m_clock : zel::time::localClock()).now();
}

void ZelDateTimeProvider::getDateTime(int& year, int& month, int& day, int& hour, int& minute, int& second) const
{
    const ZelSystemTime t = now();
    year = t.year;
    month = t.month;
    day = t.day;
    hour = t.hour;
    minute = t.minute;
    second = t.second;
}

ZelString& ZelDateTimeProvider::getDateTimeString(ZelString& out) const
{
    const ZelSystemTime t = now();
    out.format("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return out;
}

ZelString& ZelDateTimeProvider::getFileDateTimeString(ZelString& out) const
{
    const ZelSystemTime t = now();
    out.format("%04d-%02d-%02d_%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return out;
}

void ZelDateTimeProvider::getSystemTime(ZelSystemTime& out) const
{
    const ZelSystemTime t = now();
    out = ZelSystemTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
}
