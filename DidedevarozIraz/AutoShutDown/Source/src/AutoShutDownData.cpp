/*
 * Connects the shutdown machine to the rest of the drill by turning published events into machine
 * events or stored flags. The internal handler forwards the start and timer events, stores the jam
 * condition, and turns operator activity into EvQuit while a sequence runs and is not yet ending.
 * The cycle call takes the same forwarding path with EvExecute.
 */
#include "AutoShutDown/AutoShutDownData.h"

namespace rb::autoShutDown {

namespace {

constexpr std::int32_t kDrillInputMain = 1;
constexpr std::int32_t kDrillCommandNeutral = 11;
constexpr std::int32_t kJogNeutral = 0;
constexpr std::int32_t kKeyPressedDown = 0;

} // namespace

AutoShutDownData::AutoShutDownData(zel::fsm::IFsm* fsm, IAutoShutDownStatusSymbol* statusSymbol,
                                   const AutoShutDownItems& items, const AutoShutDownServices& services,
                                   std::int32_t inactivatedEventId)
    : AutoShutDownDataObj(fsm, statusSymbol, items, services)
{
    // The handler must exist before it is entered, as events may reach it from then on.
    m_pInternalEventHandler = std::make_unique<InternalEventHandler>(this, inactivatedEventId);
    m_eventEntry.enter(eventService(), m_pInternalEventHandler.get());
}

void AutoShutDownData::execute()
{
    m_pInternalEventHandler->forwardToFsm(*EvExecute::prototype());
}

void AutoShutDownData::InternalEventHandler::forwardToFsm(const zel::events::Event& event)
{
    // The event arrives by reference, while dispatching needs a pointer; cloning EvExecute or a
    // timer event gives back its one shared instance.
    m_pAutoShutDownData->dispatch(event.clone());
}

// Keeps operator input outside a sequence, or during its end, from sending EvQuit.
bool AutoShutDownData::InternalEventHandler::mayQuit() const
{
    return m_pAutoShutDownData->isSequenceRunning() && !m_pAutoShutDownData->isSequenceEnding();
}

void AutoShutDownData::InternalEventHandler::quit(const char* text)
{
    m_pAutoShutDownData->getDebugLogger()->print("%s", text);
    m_pAutoShutDownData->reportEvent(m_inactivatedEventId, false);
    m_pAutoShutDownData->dispatch(EvQuit::prototype());
}

void AutoShutDownData::InternalEventHandler::handle(const rb::drillfsm::EvDrillStopPosReached& event)
{
    // A stop position reached during a sequence is dropped, not kept for later.
    if (m_pAutoShutDownData->isAutoShutDownActive() && !m_pAutoShutDownData->isSequenceRunning()) {
        m_pAutoShutDownData->getDebugLogger()->print("AutoShutDown: received EvDrillStopPosReached");
        forwardToFsm(event);
    }
}

void AutoShutDownData::InternalEventHandler::handle(const EvTimeoutTimerExpired& event)
{
    m_pAutoShutDownData->getDebugLogger()->print("AutoShutDown: received EvTimeoutTimerExpired");
    forwardToFsm(event);
}

void AutoShutDownData::InternalEventHandler::handle(const EvTimerExpired& event)
{
    m_pAutoShutDownData->getDebugLogger()->print("AutoShutDown: received EvTimerExpired");
    forwardToFsm(event);
}

void AutoShutDownData::InternalEventHandler::handle(const rb::drillfsm::EvJamConditionChanged& event)
{
    m_pAutoShutDownData->getDebugLogger()->print("AutoShutDown: received EvJamConditionChanged");
    // Only stored; a running step notices it at its next continue check.
    m_pAutoShutDownData->setJamCondition(event.isJam());
}

void AutoShutDownData::InternalEventHandler::handle(const rb::drillfsm::EvDrillInputChanged& event)
{
    // Source 1 with command 2 quits; source 1 with 11, or another source, does not.
    if (mayQuit() && event.getSource() == kDrillInputMain && event.getCommand() != kDrillCommandNeutral) {
        quit("AutoShutDown: received EvDrillInputChanged (Not neutral)");
    }
}

void AutoShutDownData::InternalEventHandler::handle(const rb::drillfsm::EvJogInputChanged& event)
{
    if (mayQuit() && event.getJogInput() != kJogNeutral) {
        quit("AutoShutDown: received EvJogInputChanged (Not neutral)");
    }
}

void AutoShutDownData::InternalEventHandler::handle(const rb::pipeloader::EvPipeloaderInputChanged& event)
{
    if (mayQuit() && !event.isNeutral()) {
        quit("AutoShutDown: received EvPipeloaderInputChanged (Not neutral)");
    }
}

void AutoShutDownData::InternalEventHandler::handle(const rb::EvOpPanelKeyPressed& event)
{
    // Releasing a key does not count as activity.
    if (mayQuit() && event.getKeyState() == kKeyPressedDown) {
        quit("AutoShutDown: received EvOpPanelKeyPressed (Key pressed down)");
    }
}

} // namespace rb::autoShutDown
