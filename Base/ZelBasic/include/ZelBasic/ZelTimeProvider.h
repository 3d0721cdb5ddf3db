#ifndef ZELBASIC_ZELTIMEPROVIDER_H
#define ZELBASIC_ZELTIMEPROVIDER_H

#include <cstdint>

class ZelString;

namespace zel::time {
class ILocalClock;
} // namespace zel::time

// The current local time of day as one integer hhmmss (hour x 10000 +
// minute x 100 + second) and as text "hh:mm:ss".
class ZelTimeProvider {
public:
    // Reads the given clock, or the process-wide local clock for null.
    explicit ZelTimeProvider(zel::time::ILocalClock* clock = nullptr);
    virtual ~ZelTimeProvider();

    // The current local time of day as hhmmss.
    virtual std::int32_t currentTime();

    // The current time split into its parts.
    void getTime(int& hour, int& minute, int& second);
    // The current time through formatTime; returns out.
    ZelString& getTimeString(ZelString& out);

    static void splitTime(std::int32_t hhmmss, int& hour, int& minute, int& second);
    // "%02d:%02d:%02d" of the parts; a negative time (or part) gives
    // "99:99:99". Return out.
    static ZelString& formatTime(std::int32_t hhmmss, ZelString& out);
    static ZelString& formatTime(int hour, int minute, int second, ZelString& out);

private:
    zel::time::ILocalClock* m_clock;
};

#endif
