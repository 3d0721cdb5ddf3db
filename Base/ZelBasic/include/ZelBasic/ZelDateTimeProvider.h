#ifndef ZELBASIC_ZELDATETIMEPROVIDER_H
#define ZELBASIC_ZELDATETIMEPROVIDER_H

#include "ZelBasic/ZelSystemTime.h"

class ZelString;

namespace zel::time {
class ILocalClock;
} // namespace zel::time

// The current local date and time as parts, as text or as a ZelSystemTime.
// Each call reads the clock anew.
class ZelDateTimeProvider {
public:
    // Reads the given clock, or the process-wide local clock for null.
    explicit ZelDateTimeProvider(zel::time::ILocalClock* clock = nullptr);

    void getDateTime(int& year, int& month, int& day, int& hour, int& minute, int& second) const;
    // "%04d-%02d-%02d %02d:%02d:%02d"; returns out.
    ZelString& getDateTimeString(ZelString& out) const;
    // "%04d-%02d-%02d_%02d%02d%02d", for file names; returns out.
    ZelString& getFileDateTimeString(ZelString& out) const;
    // Year, month, day, hour, minute and second; day of week and
    // milliseconds 0.
    void getSystemTime(ZelSystemTime& out) const;

private:
    ZelSystemTime now() const;

    zel::time::ILocalClock* m_clock;
};

#endif
