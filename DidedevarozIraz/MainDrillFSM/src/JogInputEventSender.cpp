/*
 * Turns the polled jog input into events: each update compares command and input source with the
 * pair sent last and sends one event if either differs, dispatched or published as chosen at
 * construction.
 */
#include "MainDrillFSM/JogInputEventSender.h"

#include "MainDrillFSM/DrillFsmEvents.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb::drillfsm {

JogInputEventSender::JogInputEventSender(zel::events::IEventService* eventService,
                                         IJogInputManager* jogInputManager, bool dispatch)
    : m_pEventService(eventService), m_pJogInputManager(jogInputManager), m_dispatch(dispatch)
{
    zel::assert::assertNotNull(m_pEventService, "JogInputEventSender::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pJogInputManager, "JogInputEventSender::m_pJogInputManager", __FILE__, __LINE__);
}

void JogInputEventSender::update()
{
    const int source = m_pJogInputManager->getInputSource();
    // The panel has to be fetched through the manager each time: JogInputManagerOnlyOpPanel
    // refreshes the enables there, and the command depends on them.
    const int command = m_pJogInputManager->getJogInputPanel().getJogCommand();
    if (command == m_lastJogCommand && source == m_lastInputSource) {
        return;
    }
    // Stored before sending, so an update called while the event is handled does not send the same
    // pair again.
    m_lastJogCommand = command;
    m_lastInputSource = source;
    const boost::intrusive_ptr<zel::events::Event> event(new EvJogInputChanged(command, source));
    if (m_dispatch) {
        m_pEventService->dispatch(event);
    } else {
        m_pEventService->publish(event);
    }
}

} // namespace rb::drillfsm
