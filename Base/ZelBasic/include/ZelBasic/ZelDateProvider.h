// ZelDateProvider: today's local date as a number (yyyymmdd), as its parts
// or as the text "yyyy-mm-dd". Each call reads the clock anew.
#ifndef ZELBASIC_ZELDATEPROVIDER_H
#define ZELBASIC_ZELDATEPROVIDER_H

#include <cstdint>

class ZelString;

namespace zel::time {
class ILocalClock;
} // namespace zel::time

class ZelDateProvider {
public:
    // Reads the given clock, or the process-wide local clock for null.
    explicit ZelDateProvider(zel::time::ILocalClock* clock = nullptr);

    // Year x 10000 + month x 100 + day.
    std::int32_t getDate() const;
    void getDate(int& year, int& month, int& day) const;
    // "%04d-%02d-%02d" of a yyyymmdd number; "XXXX-XX-XX" for a negative
    // one. Returns out.
    static ZelString& formatDate(std::int32_t yyyymmdd, ZelString& out);
    // Today's date text; returns out.
    ZelString& getDateString(ZelString& out) const;

private:
    zel::time::ILocalClock* m_clock;
};

#endif
