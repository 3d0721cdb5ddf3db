/*
 * Chooses between panel and crane radio by a copy of the remote-activated datapoint.
 * RemoteSelection keeps both inputs and that copy, and each selector holds one and asks it on
 * every command. In PipeloaderInputSelector, swing, zoom, plunge and gripper are neutral while
 * remote control is active and come from the panel otherwise.
 */
#include "Pipeloader/PipeloaderInputSelectors.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder::pipeloader {

// The names come from the selector, so a failed null check points to the class that was given the
// bad input. Both inputs are only borrowed and must outlive the selection.
RemoteSelection::RemoteSelection(IKMPipeloaderInput* opPanel, IKMPipeloaderInput* craneRadio,
                                 zel::datapoint::BoolDatapoint* remoteActivated, const char* opPanelName,
                                 const char* craneRadioName)
    : m_pOpPanelInput(opPanel), m_pCraneRadioInput(craneRadio), m_pRemoteActivated(remoteActivated)
{
    zel::assert::assertNotNull(m_pOpPanelInput, opPanelName, __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pCraneRadioInput, craneRadioName, __FILE__, __LINE__);
    m_pRemoteActivated->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

RemoteSelection::~RemoteSelection()
{
    // The datapoint must still exist here, and no notification should reach a destroyed object.
    m_pRemoteActivated->unsubscribe(this);
}

void RemoteSelection::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pRemoteActivated) {
        m_remoteActive = m_pRemoteActivated->get();
    }
}

PipeloaderInputSelector::PipeloaderInputSelector(IKMPipeloaderInput* opPanel, IKMPipeloaderInput* craneRadio,
                                                 zel::datapoint::BoolDatapoint* remoteActivated)
    : m_selection(opPanel, craneRadio, remoteActivated, "PipeloaderInputSelector::m_pOpPanelInput",
                  "PipeloaderInputSelector::m_pCraneRadioInput")
{
}

PipeloaderMotionCommand PipeloaderInputSelector::getSwingCommand()
{
    // A default command means no motion, so a lever held while remote control takes over stops
    // counting at the next call. The panel is not even asked.
    return m_selection.isRemoteActive() ? PipeloaderMotionCommand{} : m_selection.opPanel().getSwingCommand();
}

PipeloaderMotionCommand PipeloaderInputSelector::getZoomCommand()
{
    return m_selection.isRemoteActive() ? PipeloaderMotionCommand{} : m_selection.opPanel().getZoomCommand();
}

int PipeloaderInputSelector::getPlungeCommand()
{
    // Same rule with a plain 0, which applyCommand() treats as switch off.
    return m_selection.isRemoteActive() ? 0 : m_selection.opPanel().getPlungeCommand();
}

int PipeloaderInputSelector::getGripperCommand()
{
    return m_selection.isRemoteActive() ? 0 : m_selection.opPanel().getGripperCommand();
}

// Differs from the other selector only in the names handed on for the null checks, so a failure
// shows which variant was built.
PipeloaderWithPlungeMechanismInputSelector::PipeloaderWithPlungeMechanismInputSelector(
    IKMPipeloaderInput* opPanel, IKMPipeloaderInput* craneRadio, zel::datapoint::BoolDatapoint* remoteActivated)
    : m_selection(opPanel, craneRadio, remoteActivated, "PipeloaderWithPlungeMechanismInputSelector::m_pOpPanelInput",
                  "PipeloaderWithPlungeMechanismInputSelector::m_pCraneRadioInput")
{
}

} // namespace kalder::pipeloader
