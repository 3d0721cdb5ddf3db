// kalder::pipeloader::KMPipeloaderOpPanelInput: the pipe loader commands of
// the operator panel. The left lever gives the swing (its x axis, mirrored
// by the placement: 1 and 3 swing the other way), the zoom (its y axis) and
// the clamp (its third axis: -1 closes, 1 opens unless DBI_CLAMP_INTERLOCKED);
// each query reads the lever first, and the speed is |axis| x 100,
// truncated. With the plunge mechanism the plunge keys command the plunge,
// or the gripper while the second function (DBI_RB_SECOND_FUNCTION_PRESSED)
// is held; a second function released before the key keeps the plunge
// still until both keys are released.
#ifndef PIPELOADER_KMPIPELOADEROPPANELINPUT_H
#define PIPELOADER_KMPIPELOADEROPPANELINPUT_H

#include <cstdint>
#include <memory>

#include "DrillControl/ILeverLeft.h"
#include "Pipeloader/IKMPipeloaderInput.h"
#include "Pipeloader/KMPipeloaderButtonInput.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::pipeloader {

class KMPipeloaderOpPanelInput : public IKMPipeloaderInput, public zel::datapoint::IDatapointSubscriber {
public:
    // The lever is the operator panel's left lever unless another is given
    // (not owned then).
    KMPipeloaderOpPanelInput(KMPipeloaderButtonInput* buttons, zel::datapoint::BoolDatapoint* clampInterlocked,
                             zel::datapoint::BoolDatapoint* secondFunction, zel::datapoint::LongDatapoint* placement,
                             bool plungeMechanism, rb::pipeloader::ILeverLeft* lever = nullptr);
    ~KMPipeloaderOpPanelInput() override;
    KMPipeloaderOpPanelInput(const KMPipeloaderOpPanelInput&) = delete;
    KMPipeloaderOpPanelInput& operator=(const KMPipeloaderOpPanelInput&) = delete;

    PipeloaderMotionCommand getSwingCommand() override;
    PipeloaderMotionCommand getZoomCommand() override;
    int getClampCommand() override;
    int getPlungeCommand() override;
    int getGripperCommand() override;
    bool isNeutral() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool anyButton() const { return m_pButtons->isFirstButton() || m_pButtons->isSecondButton(); }
    // 2 for the second button (it wins), 1 for the first, 0 for none.
    int buttonCommand() const
    {
        if (m_pButtons->isSecondButton()) {
            return 2;
        }
        return m_pButtons->isFirstButton() ? 1 : 0;
    }

    KMPipeloaderButtonInput* m_pButtons;
    zel::datapoint::BoolDatapoint* m_pClampInterlocked;
    zel::datapoint::BoolDatapoint* m_pSecondFunction;
    zel::datapoint::LongDatapoint* m_pPlacement;
    bool m_plungeMechanism;
    bool m_clampInterlocked = true;
    bool m_secondFunction = false;
    std::int32_t m_placement = 0;
    bool m_plungeLatch = false;
    std::unique_ptr<rb::pipeloader::ILeverLeft> m_ownLever;
    rb::pipeloader::ILeverLeft* m_pLever;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::pipeloader

#endif
