// rb::gearbox::MechGearboxBase: what the two mechanical two-gear gearboxes
// share: the gear sensors and the gear ratio items they follow, their
// services, the state and the ratio answers, the auxiliary valve user a shift
// holds and the shift error report. The ratio is valid once both
// sensors and both ratio items have reported. Each gearbox drives its own
// shift outputs and decides what a sensor report does (onGearSensor).
#ifndef GEARBOX_MECHGEARBOXBASE_H
#define GEARBOX_MECHGEARBOXBASE_H

#include "Gearbox/IAuxValve.h"
#include "Gearbox/IMechGearbox.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::gearbox {

class MechGearboxBase : public IMechGearbox, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr long kAuxValveUser = 2;

    MechGearboxBase(const MechGearboxBase&) = delete;
    MechGearboxBase& operator=(const MechGearboxBase&) = delete;

    long getState() const override { return m_state; }
    void onEmergencyStop() override { stop(); }
    double getRatioGear1() const override { return m_ratio1; }
    double getRatioGear2() const override { return m_ratio2; }
    double getRatio() const override;
    bool isRatioValid() const override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

protected:
    // The services must not be null (zel::assert::AssertNotNullFailure);
    // owner names the gearbox in the failed checks.
    MechGearboxBase(const char* owner, zel::datapoint::BoolDatapoint& gear1Sensor,
                    zel::datapoint::BoolDatapoint& gear2Sensor, zel::datapoint::FloatDatapoint& ratio1,
                    zel::datapoint::FloatDatapoint& ratio2, zel::events::IEventService* eventService,
                    zel::time::ITimerService* timerService, IAuxValve* auxValve, IEventReport* eventReport);
    ~MechGearboxBase() override = default;

    // Follows the sensors and the ratio items, once the gearbox is built;
    // it leaves them when it goes.
    void subscribeItems();
    // A gear sensor's report: engaged or not, and whether that sensor has
    // reported before.
    virtual void onGearSensor(long gear, bool engaged, bool reportedBefore) = 0;
    // Reports a shift that timed out or was stopped (event 36).
    void reportShiftError() const;

    zel::datapoint::BoolDatapoint& m_gear1Sensor;
    zel::datapoint::BoolDatapoint& m_gear2Sensor;
    zel::time::ITimerService* m_pTimerService;
    IAuxValve* m_pAuxValve;
    IEventReport* m_pEventReport;
    long m_state = kNoGear;

private:
    zel::datapoint::FloatDatapoint& m_ratio1Dp;
    zel::datapoint::FloatDatapoint& m_ratio2Dp;
    float m_ratio1 = 0.0F;
    float m_ratio2 = 0.0F;
    bool m_gear1Received = false;
    bool m_gear2Received = false;
    bool m_ratio1Received = false;
    bool m_ratio2Received = false;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::gearbox

#endif
