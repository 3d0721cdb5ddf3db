#include "ZelBasic/ZelDateProvider.h"

#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelString.h"

ZelDateProvider::ZelDateProvider(zel::time::ILocalClock* clock) : m_clock(clock) {}

void ZelDateProvider::getDate(int& year, int& month, int& day) const
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    ZelDateTimeProvider(m_clock).getDateTime(year, month, day, hour, minute, second);
}

std::int32_t ZelDateProvider::getDate() const
{
    int year = 0;
    int month = 0;
    int day = 0;
    getDate(year, month, day);
    return year * 10000 + month * 100 + day;
}

ZelString& ZelDateProvider::formatDate(std::int32_t yyyymmdd, ZelString& out)
{
    if (yyyymmdd < 0) {
        out = "XXXX-XX-XX";
    } else {
        out.format("%04d-%02d-%02d", static_cast<int>(yyyymmdd / 10000), static_cast<int>((yyyymmdd % 10000) / 100),
                   static_cast<int>(yyyymmdd % 100));
    }
    return out;
}

ZelString& ZelDateProvider::getDateString(ZelString& out) const
{
    return formatDate(getDate(), out);
}
