// The pipe loader commands of the crane radio remote, from its switches.
// A pair of switches gives 1 or 2 when exactly one of them is on, else 0.
//
// kalder::pipeloader::CraneRadioInput: what a remote does not give is a
// failed check answered with no command; the swing and the zoom are never
// given. Each kind of remote overrides the commands it gives:
// kalder::pipeloader::CraneRadioPipeloaderInput (without the plunge
// mechanism): the clamp only (close 1, open 2).
// kalder::pipeloader::CraneRadioPipeloaderPlungeMechanismInput: the plunge
// (up 1, down 2) and the gripper (close 1, open 2) only.
#ifndef PIPELOADER_CRANERADIOPIPELOADERINPUTS_H
#define PIPELOADER_CRANERADIOPIPELOADERINPUTS_H

#include "Pipeloader/IKMPipeloaderInput.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::pipeloader {

// Two switches subscribed by their owner: 1 for the first alone, 2 for the
// second alone, else 0.
class SwitchPair {
public:
    SwitchPair(zel::datapoint::BoolDatapoint* first, zel::datapoint::BoolDatapoint* second,
               zel::datapoint::IDatapointSubscriber* owner);
    ~SwitchPair();
    SwitchPair(const SwitchPair&) = delete;
    SwitchPair& operator=(const SwitchPair&) = delete;

    int command() const;
    // True when the datapoint was one of the pair.
    bool changed(zel::datapoint::Datapoint& datapoint);

private:
    zel::datapoint::BoolDatapoint* m_pFirst;
    zel::datapoint::BoolDatapoint* m_pSecond;
    zel::datapoint::IDatapointSubscriber* m_pOwner;
    bool m_first = false;
    bool m_second = false;
};

class CraneRadioInput : public IKMPipeloaderInput, public zel::datapoint::IDatapointSubscriber {
public:
    PipeloaderMotionCommand getSwingCommand() override;
    PipeloaderMotionCommand getZoomCommand() override;
    int getClampCommand() override;
    int getPlungeCommand() override;
    int getGripperCommand() override;
};

class CraneRadioPipeloaderInput : public CraneRadioInput {
public:
    CraneRadioPipeloaderInput(zel::datapoint::BoolDatapoint* clampOpen, zel::datapoint::BoolDatapoint* clampClose)
        : m_clamp(clampClose, clampOpen, this)
    {
    }

    int getClampCommand() override { return m_clamp.command(); }
    bool isNeutral() override { return getClampCommand() == 0; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override { m_clamp.changed(datapoint); }

private:
    SwitchPair m_clamp;
};

class CraneRadioPipeloaderPlungeMechanismInput : public CraneRadioInput {
public:
    CraneRadioPipeloaderPlungeMechanismInput(zel::datapoint::BoolDatapoint* plungeUp,
                                             zel::datapoint::BoolDatapoint* plungeDown,
                                             zel::datapoint::BoolDatapoint* gripperOpen,
                                             zel::datapoint::BoolDatapoint* gripperClose)
        : m_plunge(plungeUp, plungeDown, this), m_gripper(gripperClose, gripperOpen, this)
    {
    }

    int getPlungeCommand() override { return m_plunge.command(); }
    int getGripperCommand() override { return m_gripper.command(); }
    bool isNeutral() override { return getPlungeCommand() == 0 && getGripperCommand() == 0; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override
    {
        if (!m_plunge.changed(datapoint)) {
            m_gripper.changed(datapoint);
        }
    }

private:
    SwitchPair m_plunge;
    SwitchPair m_gripper;
};

} // namespace kalder::pipeloader

#endif
