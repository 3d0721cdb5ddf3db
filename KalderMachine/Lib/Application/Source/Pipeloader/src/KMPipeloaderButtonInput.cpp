#include "Pipeloader/KMPipeloaderButtonInput.h"

#include "ZelBasic/DebugInfo.h"

bool KMPipeloaderButtonInput::isUsable(int line) const
{
    if (!m_enabled) {
        DebugInfo::reportAssert(__FILE__, line);
    }
    return m_enabled;
}

void KMPipeloaderButtonInput::setFirstButton(bool pressed)
{
    if (isUsable(__LINE__)) {
        m_firstButton = pressed;
    }
}

void KMPipeloaderButtonInput::setSecondButton(bool pressed)
{
    if (isUsable(__LINE__)) {
        m_secondButton = pressed;
    }
}

bool KMPipeloaderButtonInput::isFirstButton() const
{
    return isUsable(__LINE__) && m_firstButton;
}

bool KMPipeloaderButtonInput::isSecondButton() const
{
    return isUsable(__LINE__) && m_secondButton;
}
