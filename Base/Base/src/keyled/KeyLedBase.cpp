#include "Base/keyled/KeyLedBase.h"

#include "ZelBasic/DebugInfo.h"

bool KeyLedBase::setText(const ZelStringUC&, std::int32_t, std::int32_t, std::int32_t, std::int32_t panel)
{
    DebugInfo::reportAssertValue("Base\\Base\\Source\\KeyLedBase", __LINE__, panel);
    return false;
}

std::int32_t KeyLedBase::flashState(std::int32_t speed, const char* source, int line)
{
    if (speed < 0 || speed > 2) {
        DebugInfo::reportAssertValue(source, line, speed);
        return kOff;
    }
    return speed + 1;
}

void KeyLedBase::keepFirstKeyMap(IKeyMapBase*& kept, IKeyMapBase* keyMap, const char* source, int line)
{
    if (kept != nullptr) {
        DebugInfo::reportAssert(source, line);
        return;
    }
    kept = keyMap;
}
