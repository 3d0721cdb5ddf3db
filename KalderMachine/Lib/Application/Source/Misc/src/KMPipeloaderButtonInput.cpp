/*
 * Stores two button flags that can be written and read only while m_enabled is set. Each accessor
 * goes through enabledOrReported(), so a refused write keeps the old flag and a refused read
 * yields false, both with a reported assert.
 */
#include "Misc/KMPipeloaderButtonInput.h"

#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kButtonInputSource = "KMPipeloaderButtonInput";

// The caller passes its own number, so a report tells which of the four accessors was refused.
bool enabledOrReported(bool enabled, int line)
{
    if (!enabled) {
        DebugInfo::reportAssert(kButtonInputSource, line);
    }
    return enabled;
}

} // namespace

void KMPipeloaderButtonInput::setFirstButton(bool pressed)
{
    if (enabledOrReported(m_enabled, 40)) {
        m_firstButton = pressed;
    }
}

void KMPipeloaderButtonInput::setSecondButton(bool pressed)
{
    if (enabledOrReported(m_enabled, 53)) {
        m_secondButton = pressed;
    }
}

bool KMPipeloaderButtonInput::getFirstButton() const
{
    return enabledOrReported(m_enabled, 66) && m_firstButton;
}

bool KMPipeloaderButtonInput::getSecondButton() const
{
    return enabledOrReported(m_enabled, 79) && m_secondButton;
}
