// kalder::pipeloader::PipeloaderArmSensors: the pipe loader arm's swing
// angle and gripper (zoom) position. update, once per cycle before anything
// else, unwraps the raw angle into the window (one correction by 360 below
// the minimum or above the maximum) and writes it to
// DBI_PIPELOADER_CALCULATED_SWING_ANGLE. The placement (0 and 3 one side, 1
// and 2 the mirrored one) forces the sign of the angle input's gain.
#ifndef PIPELOADER_PIPELOADERARMSENSORS_H
#define PIPELOADER_PIPELOADERARMSENSORS_H

#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::pipeloader {

class IPipeloaderArmSensors {
public:
    virtual ~IPipeloaderArmSensors() = default;
    // The unwrapped angle of the last update, in degrees.
    virtual double getSwingAngle() = 0;
    virtual double getGripperPosition() = 0;
};

class PipeloaderArmSensors : public IPipeloaderArmSensors, public zel::datapoint::IDatapointSubscriber {
public:
    PipeloaderArmSensors(double minimum, double maximum, zel::datapoint::LongDatapoint* placement,
                         zel::datapoint::FloatDatapoint* gain, zel::datapoint::FloatDatapoint* rawAngle,
                         zel::datapoint::FloatDatapoint* calculatedAngle,
                         zel::datapoint::FloatDatapoint* gripperPosition);
    ~PipeloaderArmSensors() override;
    PipeloaderArmSensors(const PipeloaderArmSensors&) = delete;
    PipeloaderArmSensors& operator=(const PipeloaderArmSensors&) = delete;

    void update();
    double getSwingAngle() override { return m_angle; }
    double getGripperPosition() override { return m_pGripperPosition->get(); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    double m_minimum;
    double m_maximum;
    zel::datapoint::LongDatapoint* m_pPlacement;
    zel::datapoint::FloatDatapoint* m_pGain;
    zel::datapoint::FloatDatapoint* m_pRawAngle;
    zel::datapoint::FloatDatapoint* m_pCalculatedAngle;
    zel::datapoint::FloatDatapoint* m_pGripperPosition;
    double m_angle = 0.0;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::pipeloader

#endif
