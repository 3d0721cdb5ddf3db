// kalder::pipeloader::PipeloaderPosition: where the pipe loader arm is,
// from the arm sensors and the taught parameters. The swing angle grows from
// the plunge position toward the drill center, the zoom position with
// extension. The slow zones lie before the plunge position, the drill center
// and the zoom's end positions. Near the plunge position with the plunge
// mechanism fitted, the zoom's maximum is DBI_PIPELOADER_ZOOM_MAX_POS_NEAR_PLUNGE.
//
// The six teach commands (DBI_PIPELOADER_USE_CURRENT_...) store the present
// angle or zoom position in their parameter and are written back to false.
#ifndef PIPELOADER_PIPELOADERPOSITION_H
#define PIPELOADER_PIPELOADERPOSITION_H

#include "Pipeloader/PipeloaderArmSensors.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::pipeloader {

class IPipeloaderPosition {
public:
    virtual ~IPipeloaderPosition() = default;
    virtual bool isSwingAtPlungePos(double tolerance) = 0;
    virtual bool isSwingAtDrillCenter(double tolerance) = 0;
    virtual bool isSwingNearPlungePos() = 0;
    virtual bool isSwingNearDrillCenter() = 0;
    virtual bool isSwingAwayFromCrosshead() = 0;
    virtual bool isZoomAtMinPos(double tolerance) = 0;
    virtual bool isZoomAtMaxPos(double tolerance) = 0;
    virtual bool isZoomNearMinPos() = 0;
    virtual bool isZoomNearMaxPos() = 0;
    virtual bool isZoomBeyondSwingLimit() = 0;
};

class PipeloaderPosition : public IPipeloaderPosition, public zel::datapoint::IDatapointSubscriber {
public:
    // The nine position parameters, then the six teach commands.
    struct Points {
        zel::datapoint::FloatDatapoint* swingPlungePos;
        zel::datapoint::FloatDatapoint* swingDrillCenterPos;
        zel::datapoint::FloatDatapoint* swingAwayFromCrosshead;
        zel::datapoint::FloatDatapoint* swingLowSpeedArea;
        zel::datapoint::FloatDatapoint* zoomMinPos;
        zel::datapoint::FloatDatapoint* zoomMaxPos;
        zel::datapoint::FloatDatapoint* zoomMaxPosNearPlunge;
        zel::datapoint::FloatDatapoint* zoomLowSpeedArea;
        zel::datapoint::FloatDatapoint* maxZoomPosAtSwing;
        zel::datapoint::BoolDatapoint* teachPlungePos;
        zel::datapoint::BoolDatapoint* teachDrillCenterPos;
        zel::datapoint::BoolDatapoint* teachAwayFromCrosshead;
        zel::datapoint::BoolDatapoint* teachMinZoomPos;
        zel::datapoint::BoolDatapoint* teachMaxZoomPos;
        zel::datapoint::BoolDatapoint* teachMaxZoomPosNearPlunge;
    };

    // A null arm sensors throws AssertNotNullFailure
    // ("PipeloaderPosition::m_pArmSensors").
    PipeloaderPosition(IPipeloaderArmSensors* armSensors, const Points& points, bool plungeMechanism);
    ~PipeloaderPosition() override;
    PipeloaderPosition(const PipeloaderPosition&) = delete;
    PipeloaderPosition& operator=(const PipeloaderPosition&) = delete;

    bool isSwingAtPlungePos(double tolerance) override;
    bool isSwingAtDrillCenter(double tolerance) override;
    bool isSwingNearPlungePos() override;
    bool isSwingNearDrillCenter() override;
    bool isSwingAwayFromCrosshead() override;
    bool isZoomAtMinPos(double tolerance) override;
    bool isZoomAtMaxPos(double tolerance) override;
    bool isZoomNearMinPos() override;
    bool isZoomNearMaxPos() override;
    bool isZoomBeyondSwingLimit() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    double angle() { return m_pArmSensors->getSwingAngle(); }
    double zoom() { return m_pArmSensors->getGripperPosition(); }
    double effectiveZoomMax();
    // Follows the teach command: set, it stores the reading in the parameter
    // and is written back to false.
    void followTeach(zel::datapoint::BoolDatapoint* command, zel::datapoint::FloatDatapoint* parameter,
                     double (PipeloaderPosition::*reading)());

    IPipeloaderArmSensors* m_pArmSensors;
    double m_swingPlungePos = 0.0;
    double m_swingDrillCenterPos = 0.0;
    double m_swingAwayFromCrosshead = 0.0;
    double m_swingLowSpeedArea = 0.0;
    double m_zoomMinPos = 0.0;
    double m_zoomMaxPos = 0.0;
    double m_zoomMaxPosNearPlunge = 0.0;
    double m_zoomLowSpeedArea = 0.0;
    double m_maxZoomPosAtSwing = 0.0;
    bool m_plungeMechanism;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::pipeloader

#endif
