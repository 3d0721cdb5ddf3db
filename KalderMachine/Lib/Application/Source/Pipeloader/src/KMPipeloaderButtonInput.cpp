/*
 * Keeps two button states behind an enabled flag: while it is off, setters drop the new value,
 * getters give false, and each such call reports an assert.
 */
#include "Pipeloader/KMPipeloaderButtonInput.h"

#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kButtonInputSource = "KMPipeloaderButtonInput";

} // namespace

bool KMPipeloaderButtonInput::isUsable(int line) const
{
    if (!m_enabled) {
        DebugInfo::reportAssert(kButtonInputSource, line);
    }
    return m_enabled;
}

void KMPipeloaderButtonInput::setFirstButton(bool pressed)
{
    if (isUsable(40)) {
        m_firstButton = pressed;
    }
}

void KMPipeloaderButtonInput::setSecondButton(bool pressed)
{
    if (isUsable(53)) {
        m_secondButton = pressed;
    }
}

bool KMPipeloaderButtonInput::isFirstButton() const
{
    // isUsable() stands first so that a disabled read is reported even when the stored state is
    // false.
    return isUsable(__LINE__) && m_firstButton;
}

bool KMPipeloaderButtonInput::isSecondButton() const
{
    return isUsable(__LINE__) && m_secondButton;
}
