/*
 * Passes update and getInput on to the wrapped input only while isEnabled holds; otherwise the
 * wrapped input is left untouched and callers get the fixed state {4, 0, 0.0}.
 */
#include "Stingers/Fsm/ModeAwareStingerInput.h"

namespace kalder::stinger {

ModeAwareStingerInput::ModeAwareStingerInput(zel::events::IEventService* eventService, IStingerInput* input)
    : m_pInput(input)
{
    m_eventEntry.enter(eventService, &m_mode);
}

ModeAwareStingerInput::~ModeAwareStingerInput() = default;

void ModeAwareStingerInput::update()
{
    if (isEnabled()) {
        m_pInput->update();
    }
}

StingerInputState ModeAwareStingerInput::getInput()
{
    if (isEnabled()) {
        return m_pInput->getInput();
    }
    return StingerInputState{4, 0, 0.0};
}

} // namespace kalder::stinger
