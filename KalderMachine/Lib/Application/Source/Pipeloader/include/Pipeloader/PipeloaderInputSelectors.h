// The pipe loader's input chosen by DBI_REMOTE_ACTIVATED (the crane radio
// remote active).
//
// kalder::pipeloader::PipeloaderInputSelector (without the plunge
// mechanism): with the remote active the clamp and neutrality come from the
// crane radio, swing, zoom, plunge and gripper give nothing; otherwise
// everything comes from the operator panel.
// kalder::pipeloader::PipeloaderWithPlungeMechanismInputSelector: swing,
// zoom and clamp always from the operator panel; plunge, gripper and
// neutrality from the crane radio while the remote is active.
#ifndef PIPELOADER_PIPELOADERINPUTSELECTORS_H
#define PIPELOADER_PIPELOADERINPUTSELECTORS_H

#include "Pipeloader/IKMPipeloaderInput.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::pipeloader {

// The inputs and the cached remote activation both selectors hold.
class RemoteSelection : public zel::datapoint::IDatapointSubscriber {
public:
    // Null inputs throw AssertNotNullFailure with the names given.
    RemoteSelection(IKMPipeloaderInput* opPanel, IKMPipeloaderInput* craneRadio,
                    zel::datapoint::BoolDatapoint* remoteActivated, const char* opPanelName,
                    const char* craneRadioName);
    ~RemoteSelection() override;
    RemoteSelection(const RemoteSelection&) = delete;
    RemoteSelection& operator=(const RemoteSelection&) = delete;

    bool isRemoteActive() const { return m_remoteActive; }
    IKMPipeloaderInput& opPanel() const { return *m_pOpPanelInput; }
    IKMPipeloaderInput& craneRadio() const { return *m_pCraneRadioInput; }
    IKMPipeloaderInput& selected() const { return m_remoteActive ? *m_pCraneRadioInput : *m_pOpPanelInput; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    IKMPipeloaderInput* m_pOpPanelInput;
    IKMPipeloaderInput* m_pCraneRadioInput;
    zel::datapoint::BoolDatapoint* m_pRemoteActivated;
    bool m_remoteActive = false;
};

class PipeloaderInputSelector : public IKMPipeloaderInput {
public:
    PipeloaderInputSelector(IKMPipeloaderInput* opPanel, IKMPipeloaderInput* craneRadio,
                            zel::datapoint::BoolDatapoint* remoteActivated);

    PipeloaderMotionCommand getSwingCommand() override;
    PipeloaderMotionCommand getZoomCommand() override;
    int getClampCommand() override { return m_selection.selected().getClampCommand(); }
    int getPlungeCommand() override;
    int getGripperCommand() override;
    bool isNeutral() override { return m_selection.selected().isNeutral(); }

private:
    RemoteSelection m_selection;
};

class PipeloaderWithPlungeMechanismInputSelector : public IKMPipeloaderInput {
public:
    PipeloaderWithPlungeMechanismInputSelector(IKMPipeloaderInput* opPanel, IKMPipeloaderInput* craneRadio,
                                               zel::datapoint::BoolDatapoint* remoteActivated);

    PipeloaderMotionCommand getSwingCommand() override { return m_selection.opPanel().getSwingCommand(); }
    PipeloaderMotionCommand getZoomCommand() override { return m_selection.opPanel().getZoomCommand(); }
    int getClampCommand() override { return m_selection.opPanel().getClampCommand(); }
    int getPlungeCommand() override { return m_selection.selected().getPlungeCommand(); }
    int getGripperCommand() override { return m_selection.selected().getGripperCommand(); }
    bool isNeutral() override { return m_selection.selected().isNeutral(); }

private:
    RemoteSelection m_selection;
};

} // namespace kalder::pipeloader

#endif
