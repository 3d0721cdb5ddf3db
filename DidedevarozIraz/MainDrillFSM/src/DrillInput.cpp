/*
 * Turns lever movements and posted commands into one pending drill command. On update the manual
 * input translates the lever position; DrillInputManager merges the result with the broker's
 * commands, keeps it until takeCommand and publishes an event when it changes. Taking a command
 * sets it back to DrillCmd_None.
 */
#include "MainDrillFSM/DrillInput.h"

#include "MainDrillFSM/DrillCommands.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb::drillfsm {

DrillInputManual::DrillInputManual(IRBLever& lever, zel::datapoint::BoolDatapoint& autoDrillingEnabled,
                                   bool useAutoDrilling)
    : m_lever(lever),
      m_dpAutoDrillingEnabled(autoDrillingEnabled),
      m_useAutoDrilling(useAutoDrilling),
      m_command(DrillCmd_None),
      m_previousCommand(DrillCmd_None)
{
    // Without the option the flag is not followed, and commandOf does not look at it.
    if (m_useAutoDrilling) {
        m_followed.copy(m_dpAutoDrillingEnabled, m_autoDrillingEnabled);
    }
}

int DrillInputManual::takeCommand()
{
    const int command = m_command;
    m_previousCommand = m_command;
    m_command = DrillCmd_None;
    return command;
}

bool DrillInputManual::update()
{
    const bool valid = m_lever.update();
    // A z movement wins over the position: it asks for a normal stop even while the lever points
    // in a feed direction.
    if (m_lever.getZDirection() != 0) {
        m_command = DrillCmd_NormalStopDrilling;
    } else {
        m_command = commandOf(m_lever.getPosition());
    }
    return valid;
}

int DrillInputManual::commandOf(int position)
{
    switch (position) {
    case 0:
        // Without auto drilling, position 0 keeps a command not yet taken; after takeCommand that
        // is DrillCmd_None.
        return (m_useAutoDrilling && m_autoDrillingEnabled) ? DrillCmd_StartAutoDrilling : m_command;
    case 1:
    case 4:
        return DrillCmd_StartFeedForward;
    case 6:
        return DrillCmd_StartOrIncreaseRotation;
    case 8:
        return DrillCmd_DecreaseRotation;
    case 10:
    case 13:
        return DrillCmd_StartFeedBackward;
    // Positions such as 7 or 3 ask for nothing, and so also drop a command not yet taken.
    default:
        return DrillCmd_None;
    }
}

void DrillInputManual::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

DrillInputFeedInverted::DrillInputFeedInverted(IRBLever& lever, zel::datapoint::BoolDatapoint& autoDrillingEnabled,
                                               bool useAutoDrilling)
    : DrillInputManual(lever, autoDrillingEnabled, useAutoDrilling)
{
}

int DrillInputFeedInverted::commandOf(int position)
{
    // Answered before the base class is asked, so position 0 here neither starts auto drilling nor
    // keeps an untaken command.
    if (position == 0) {
        return DrillCmd_None;
    }
    const int command = DrillInputManual::commandOf(position);
    // With the switch on only the feed commands swap: position 4 gives DrillCmd_StartFeedBackward
    // and position 10 DrillCmd_StartFeedForward, while rotation at 6 and 8 stays the same.
    if (!m_feedDirection.isDirectionSwitchOn()) {
        return command;
    }
    if (command == DrillCmd_StartFeedForward) {
        return DrillCmd_StartFeedBackward;
    }
    if (command == DrillCmd_StartFeedBackward) {
        return DrillCmd_StartFeedForward;
    }
    return command;
}

DrillInputManager::DrillInputManager(zel::events::IEventService* eventService, IDrillInput* manualDrillInput,
                                     IDrillCommandBroker* drillCommandBroker)
    : m_pEventService(eventService),
      m_pManualDrillInput(manualDrillInput),
      m_pDrillCommandBroker(drillCommandBroker),
      m_command(DrillCmd_None)
{
    zel::assert::assertNotNull(m_pManualDrillInput, "DrillInputManager::m_pManualDrillInput", __FILE__, __LINE__);
}

int DrillInputManager::takeCommand()
{
    const int command = m_command;
    m_command = DrillCmd_None;
    return command;
}

bool DrillInputManager::isIdle()
{
    return m_pManualDrillInput->isIdle() && m_command == DrillCmd_None;
}

bool DrillInputManager::hasCommand()
{
    return m_command != DrillCmd_None;
}

bool DrillInputManager::isPosted()
{
    // takeCommand leaves m_posted as it was, so the flag means something only while a command is
    // pending.
    return m_command != DrillCmd_None && m_posted;
}

bool DrillInputManager::update()
{
    int candidate = m_command;
    int source = 0;
    const bool valid = m_pManualDrillInput->update();
    const bool leverChanged = m_pManualDrillInput->hasCommand();
    // A posted command enters only while none is pending; a change at the
    // lever replaces whatever is pending, a command posted this cycle too:
    // that one is taken and dropped, so it never acts after the lever moved.
    if (m_pDrillCommandBroker != nullptr && m_command == DrillCmd_None && m_pDrillCommandBroker->hasCommand()) {
        candidate = m_pDrillCommandBroker->takeCommand();
        source = 2;
    }
    // A changed lever is taken even if it now gives DrillCmd_None, which clears the pending
    // command. With DrillCmd_StartFeedForward pending and the lever unchanged, the candidate stays
    // equal to m_command and no event goes out.
    if (leverChanged || candidate == DrillCmd_None) {
        candidate = m_pManualDrillInput->takeCommand();
        source = 1;
    }
    if (candidate != m_command) {
        m_command = candidate;
        m_posted = source == 2;
        if (m_pEventService != nullptr) {
            m_pEventService->publish(new EvDrillInputChanged(candidate, source));
        }
    }
    return valid;
}

} // namespace rb::drillfsm
