#include "IoFsm/VoFrameChecks.h"

#include "ZelBasic/DebugInfo.h"

bool voNetOk(const char* source, std::int32_t line, std::int32_t net)
{
    if (net != 0 && net != 1) {
        DebugInfo::reportAssertValue(source, line, net);
        return false;
    }
    return true;
}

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
