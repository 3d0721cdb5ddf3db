// JogInputEventSender: publishes EvJogInputChanged (jog command, input
// source) whenever the jog command of the manager's panel or the manager's
// input source changes. It starts from command 0 of source 1, so the first
// update publishes only when either differs from that.
#ifndef MAINDRILLFSM_JOGINPUTEVENTSENDER_H
#define MAINDRILLFSM_JOGINPUTEVENTSENDER_H

#include "MainDrillFSM/JogInputManager.h"
#include "ZelGeneral/activecxt/IEventService.h"

namespace rb::drillfsm {

class JogInputEventSender {
public:
    // Nothing is owned; a null service or manager throws
    // AssertNotNullFailure. With the dispatch option the event is
    // dispatched, else published.
    JogInputEventSender(zel::events::IEventService* eventService, IJogInputManager* jogInputManager,
                        bool dispatch);
    JogInputEventSender(const JogInputEventSender&) = delete;
    JogInputEventSender& operator=(const JogInputEventSender&) = delete;

    // Once per run-execute cycle of the drill context.
    void update();

private:
    zel::events::IEventService* m_pEventService;
    IJogInputManager* m_pJogInputManager;
    bool m_dispatch;
    int m_lastJogCommand = 0;
    int m_lastInputSource = 1;
};

} // namespace rb::drillfsm

#endif
