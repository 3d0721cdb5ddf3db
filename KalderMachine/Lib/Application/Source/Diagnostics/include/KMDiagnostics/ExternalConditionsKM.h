// km::diagnostics::ExternalConditionsKM: the drill logic's conditions
// outside the drill drive. The feed may move unless the collision
// protection blocks it, and then only with the thrust motor ready;
// drilling may start with both thrust cylinder pressure sensor cables
// sound (EV_FEED_PRES_SENSOR_ERROR raised otherwise), no collision risk,
// and the stingers set (EV_AUTO_STINGER_ON_TO_DRILL otherwise) unless
// DBI_IGNORE_STINGERS_AT_DRILLING says to ignore them.
//
// The operations of rb::diagnostics::IExternalConditions (the rig diagnostics'
// library) answer as: isThrustReady; isDrillingAllowed is
// isDrillStartAllowed; checkCollisionAndThrust (no feed command there) is
// isThrustReady as 1 or 0, the collision check needing the command of
// isFeedAllowed; the remaining checks answer true, as checkCondition2, 4,
// 5 and 6 do.
//
// rb::diagnostics::PipeLoaderDiagnostics: raises a cable error once when
// the pipe loader's swing or tilt sensor reads at or below 409 raw counts,
// if the check is used (the machine's configuration has no such option and
// answers false; the drill context passes false).
#ifndef KMDIAGNOSTICS_EXTERNALCONDITIONSKM_H
#define KMDIAGNOSTICS_EXTERNALCONDITIONSKM_H

#include <cstdint>

#include "Diagnostics/Machine/IExternalConditions.h"
#include "Diagnostics/Machine/IPipeLoaderDiagnostics.h"
#include "Diagnostics/Machine/IThrustMotorDiagnostics.h"
#include "Diagnostics/Primitives/ISensorAnalog.h"
#include "KMDiagnostics/CollisionProtection.h"
#include "QuorSystem/IEventReport.h"
#include "Stingers/IExternalConditionsKM.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace km::diagnostics {

class ExternalConditionsKM : public IExternalConditionsKM, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t EV_AUTO_STINGER_ON_TO_DRILL = 20611;

    // Nothing is owned; null pointers throw AssertNotNullFailure.
    ExternalConditionsKM(rb::diagnostics::IThrustMotorDiagnostics* thrustMotorDiagnostics,
                         rb::IEventReport* eventReport, ICollisionProtection* collisionProtection,
                         std::int32_t stingerEvent, zel::datapoint::BoolDatapoint* ignoreStingersInput,
                         rb::diagnostics::ISCBEvtReport* capReport, rb::diagnostics::ISCBEvtReport* rodReport);
    ~ExternalConditionsKM() override;
    ExternalConditionsKM(const ExternalConditionsKM&) = delete;
    ExternalConditionsKM& operator=(const ExternalConditionsKM&) = delete;

    bool isFeedAllowed(long feedCommand) override;
    bool isThrustReady() override { return m_pThrustMotorDiagnostics->isReady(); }
    bool checkCondition2() override { return true; }
    bool isDrillStartAllowed() override;
    bool checkCondition4() override { return true; }
    bool checkCondition5(long) override { return true; }
    bool checkCondition6() override { return true; }
    void setAutoPressActive(bool on) override { m_autoPressActive = on; }

    std::int32_t checkCollisionAndThrust() override { return isThrustReady() ? 1 : 0; }
    bool checkThrustStart() override { return checkCondition2(); }
    bool isSecondaryConditionMet() override { return checkCondition4(); }
    bool isTertiaryConditionMet() override { return checkCondition6(); }
    bool isDriveStartAllowed(bool) override { return checkCondition5(0); }
    bool isDrillingAllowed() override { return isDrillStartAllowed(); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    rb::diagnostics::IThrustMotorDiagnostics* m_pThrustMotorDiagnostics;
    rb::IEventReport* m_pIEventReport;
    ICollisionProtection* m_pCollisionProtection;
    std::int32_t m_stingerEvent;
    bool m_autoPressActive = false;
    zel::datapoint::BoolDatapoint* m_pIgnoreStingersInput;
    bool m_ignoreStingers = false;
    rb::diagnostics::ISCBEvtReport* m_pThrustPressureCap_EventReport;
    rb::diagnostics::ISCBEvtReport* m_pThrustPressureRod_EventReport;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace km::diagnostics

namespace rb::diagnostics {

class PipeLoaderDiagnostics : public IPipeLoaderDiagnostics {
public:
    static constexpr long kCableLimit = 409;

    PipeLoaderDiagnostics(bool sensorCheckUsed, IEventReport* eventReport, zel::datapoint::LongDatapoint* swingInput,
                          zel::datapoint::LongDatapoint* tiltInput);
    virtual ~PipeLoaderDiagnostics() = default;

    // The cable check of the swing and tilt sensors; true always (there is
    // no result).
    bool update() override;
    void check() { update(); }

private:
    void supervise(long value, bool& raised, std::int32_t eventId);

    bool m_sensorCheckUsed;
    IEventReport* m_pEventReport;
    zel::datapoint::LongDatapoint* m_pSwingInput;
    zel::datapoint::LongDatapoint* m_pTiltInput;
    bool m_swingErrorRaised = false;
    bool m_tiltErrorRaised = false;
};

} // namespace rb::diagnostics

#endif
