#include "IoFsm/VoFrameChecks.h"

#include "ZelBasic/DebugInfo.h"

bool voTakesFrame(const VoPartChecks& checks, const unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer && checks.wrongWayLine >= 0) {
        DebugInfo::reportAssert(checks.source, checks.wrongWayLine);
        return false;
    }
    if (toBuffer || buffer == nullptr || length < checks.length) {
        DebugInfo::reportAssertValue(checks.source, checks.shortLine, static_cast<std::int32_t>(length));
        return false;
    }
    return true;
}

bool voFillsFrame(const VoPartChecks& checks, const unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert(checks.source, checks.wrongWayLine);
        return false;
    }
    if (buffer == nullptr || length < checks.length) {
        DebugInfo::reportAssertValue(checks.source, checks.shortLine, static_cast<std::int32_t>(length));
        return false;
    }
    return true;
}
