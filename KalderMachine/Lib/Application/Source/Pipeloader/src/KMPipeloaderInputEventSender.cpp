/*
 * Polls the input on each update() and sends one event when a command differs from the last stored
 * set. The event tells listeners that something changed and whether all is neutral, not which
 * command it was.
 */
#include "Pipeloader/KMPipeloaderInputEventSender.h"

#include "AutoShutDown/OperatorActivityEvents.h"
#include "ZelBasic/AssertionFailure.h"

KMPipeloaderInputEventSender::KMPipeloaderInputEventSender(zel::events::IEventService* eventService,
                                                           kalder::pipeloader::IKMPipeloaderInput* input,
                                                           bool publishMode, bool plungeMechanism)
    : m_pEventService(eventService), m_pInputManager(input), m_publishMode(publishMode),
      m_plungeMechanism(plungeMechanism)
{
    zel::assert::assertNotNull(m_pEventService, "KMPipeloaderInputEventSender::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pInputManager, "KMPipeloaderInputEventSender::m_pInputManager", __FILE__, __LINE__);
}

void KMPipeloaderInputEventSender::update()
{
    // Without the mechanism these two stay 0 and the input is not asked, because the panel input
    // reports an assert for such a request.
    const int plunge = m_plungeMechanism ? m_pInputManager->getPlungeCommand() : 0;
    const int gripper = m_plungeMechanism ? m_pInputManager->getGripperCommand() : 0;
    const kalder::pipeloader::PipeloaderMotionCommand swing = m_pInputManager->getSwingCommand();
    const kalder::pipeloader::PipeloaderMotionCommand zoom = m_pInputManager->getZoomCommand();
    const int clamp = m_pInputManager->getClampCommand();
    // Speed is left out of the comparison: a lever moved from 40 to 80 on the same side sends
    // nothing.
    if (swing.direction == m_swing.direction && zoom.direction == m_zoom.direction && clamp == m_clamp &&
        plunge == m_plunge && gripper == m_gripper) {
        return;
    }
    // Stored before sending, so a handler that runs inside the send already meets the new state.
    m_swing = swing;
    m_zoom = zoom;
    m_clamp = clamp;
    m_plunge = plunge;
    m_gripper = gripper;
    // Releasing the last active control gives true; releasing one of two gives false.
    const bool neutral = swing.direction == 0 && zoom.direction == 0 && clamp == 0 && plunge == 0 && gripper == 0;
    boost::intrusive_ptr<zel::events::Event> event(new rb::pipeloader::EvPipeloaderInputChanged(0, neutral));
    if (m_publishMode) {
        m_pEventService->publish(event);
    } else {
        m_pEventService->dispatch(event);
    }
}
