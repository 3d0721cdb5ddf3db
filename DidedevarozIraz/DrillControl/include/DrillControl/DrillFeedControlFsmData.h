// rb::drillControl::drillFeedControl::DrillFeedControlFsmData: the context
// of the drill feed control machine. It holds the pressure actuation P and
// the flow actuation Q handed out while active, the set-points and settings
// of the manual drill feed control, and the steps and conditions the states
// call. While the pressure valve is regulated the flow valve follows at the
// offset O above it, within the flow valve's limits; while the flow valve is
// regulated P is held.
//
// The bit-force start arms the last-actuation memory; the bit-force steps on
// the pressure valve record P until the force is reached (commit). A restart
// limits the pressure valve to that actuation and skips the set-point ramp.
#ifndef DRILLCONTROL_DRILLFEEDCONTROLFSMDATA_H
#define DRILLCONTROL_DRILLFEEDCONTROLFSMDATA_H

#include <string>

#include "DrillControl/BitForceControlFSM.h"
#include "DrillControl/DFCFlowActuationCalc.h"
#include "DrillControl/DFCNetforceRestartLastActuations.h"
#include "DrillControl/DrillFeedControlDataCollaringPenrate.h"
#include "DrillControl/PenetrationRateControlFSM.h"
#include "DrillControl/SetpointRamp.h"
#include "MainDrillFSM/IPenetrationRateCalculation.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/fsm/AbstractFsmContext.h"

namespace rb::drillControl::drillFeedControl {

class DrillFeedControlFsmData : public zel::fsm::AbstractFsmContext, public zel::datapoint::IDatapointSubscriber {
public:
    // The collaborators and items, in the order of construction. Nothing is
    // owned.
    struct Inputs {
        zel::events::IEventDispatcher* eventService = nullptr;
        IBitForceControlFSM* bitForceControl = nullptr;
        IPenetrationRateControlFSM* penRateControl = nullptr;
        IDFCFlowActuationCalc* flowActuationCalc = nullptr;
        IPenetrationRateCalculation* penetrationRateCalculation = nullptr;
        IRBDrillInput* drillInput = nullptr;
        IBitForceControlParam* bitForceParam = nullptr;
        IDFCNetforceRestartLastActuations* restart = nullptr;
        IDrillFeedControlDataCollaringPenrate* collaring = nullptr;
        bool lengthSensorUsed = false;
        zel::datapoint::BoolDatapoint* lengthSensorOk = nullptr;
        zel::datapoint::LongDatapoint* stateDebug = nullptr;
        ruDedu::tools::IDebugLogger* debugLogger = nullptr;
        // May stay null.
        IDeveloperLogStoreBase* developerLog = nullptr;
        // The set-point ramp's ticks; null for the system's.
        ZelStopWatch::TickSource ticks = nullptr;
    };

    // A null machine, event service, controller, flow calculation, drill
    // input, parameter object, restart or collaring memory, item or debug
    // logger throws AssertNotNullFailure; so does a null penetration rate
    // calculation when the length sensor is used, in which case
    // DBI_INP_OK_LENGTH_SENS is followed.
    DrillFeedControlFsmData(zel::fsm::IFsm* pFsm, const Inputs& inputs);
    DrillFeedControlFsmData(const DrillFeedControlFsmData&) = delete;
    DrillFeedControlFsmData& operator=(const DrillFeedControlFsmData&) = delete;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    // The operations of the machine's interface.
    void startBitForceControl(double pressureActuation, double flowActuation);
    void restartBitForceControl(double pressureActuation, double flowActuation);
    void activateLastActuationRestart();
    bool hasLastActuation() const { return m_restart.isAvailable(); }
    void startCollaringControl(double pressureActuation, double flowActuation);
    void enterCollaring(double pressureActuation);
    void restartCollaringControl();
    bool hasCollaringRestartValues() const { return m_collaring.isPressureCollaringStarted(); }
    void startSecondCollaringControl(double pressureActuation, double flowActuation);
    void restartSecondCollaringControl();
    bool hasSecondCollaringRestartValues() const { return m_collaring.isFlowCollaringStarted(); }
    void storeCollaringActuations();
    void stop();
    void setOrderedBitForce(double force);
    void setOrderedPenetrationRate(double rate) { m_orderedPenRate = rate; }
    void setFlowFollowOffset(double percent) { m_flowFollowOffset = percent; }
    void setControlType(int type) { m_controlType = type; }
    void setUseFlowDecreaseAtStart(bool on) { m_flowDecreaseAtStart = on; }
    bool flowDecreaseAtStart() const { return m_flowDecreaseAtStart; }
    bool isActive() const { return m_active; }
    double getPressureActuation() const { return m_active ? m_pressureActuation : 0.0; }
    double getFlowActuation() const { return m_active ? m_flowActuation : 0.0; }
    void clearStoredActuations();
    void setDeveloperLogOn(bool on) { m_developerLogOn = on; }

    // For the states.
    void setStateIndex(int index);
    int getStateIndex() const { return m_stateIndex; }
    void setActive(bool on) { m_active = on; }
    bool isLengthSensorOk() const { return m_lengthSensorOk; }
    void enterPressureRegulation();
    void enterFlowRegulation();
    double executeBitForceControl();
    double executePenetrationRateControl();
    void applyPressureRegulation(double actuation);
    void setFlowActuation(double actuation);
    void startAboveDecFlowRamp();
    bool stepAboveDecFlowRamp();
    bool isBitForceRequired() const;
    bool isPenetrationRateRequired() const;
    bool isPressureAtMinimum() const;
    bool isFlowAboveFollowLimit() const;
    bool isValveSwitchingAllowed() const;
    void send(const boost::intrusive_ptr<zel::events::Event>& event) { dispatch(event); }
    void publish(const boost::intrusive_ptr<zel::events::Event>& event) { m_pEventService->dispatch(event); }
    void trace(const char* text) { m_debugLogger.print("%s", text); }
    IBitForceControlFSM& bitForceControl() { return *m_pBitForceControlFSM; }
    IPenetrationRateControlFSM& penetrationRateControl() { return *m_pPenetrationRateControlFSM; }
    IDFCNetforceRestartLastActuations& netforceRestart() { return m_restart; }
    IDrillFeedControlDataCollaringPenrate& collaring() { return m_collaring; }
    // The held (not the handed-out) actuations.
    double pressureActuation() const { return m_pressureActuation; }
    double flowActuation() const { return m_flowActuation; }

private:
    double clampFlowActuation(double value) const;
    double flowFollow(double pressureActuation) const { return clampFlowActuation(m_flowFollowOffset + pressureActuation); }
    double actualForce() const { return m_pDrillInput->getAbsFilteredNetForce(); }
    double actualRate() const;
    // True, and a failed check, when the call needs the other phase: a
    // start while active or an active-only operation while idle.
    bool wrongPhase(bool mustBeActive, std::int32_t line) const;
    // The collaring rate as the pressure actuation, regulated on the flow
    // valve from a fresh start.
    void runCollaring();

    zel::events::IEventDispatcher* m_pEventService;
    IBitForceControlFSM* m_pBitForceControlFSM;
    IPenetrationRateControlFSM* m_pPenetrationRateControlFSM;
    IDFCFlowActuationCalc* m_pDFCFlowActuationCalc;
    IPenetrationRateCalculation* m_pPenetrationRateCalculation;
    IRBDrillInput* m_pDrillInput;
    IBitForceControlParam& m_bitForceParam;
    IDFCNetforceRestartLastActuations& m_restart;
    IDrillFeedControlDataCollaringPenrate& m_collaring;
    bool m_lengthSensorUsed;
    zel::datapoint::BoolDatapoint& m_dpLengthSensorOk;
    zel::datapoint::LongDatapoint& m_dpStateDebug;
    ruDedu::tools::IDebugLogger& m_debugLogger;
    double m_pressureActuation = 0.0;
    double m_flowActuation = 0.0;
    double m_orderedBitForce = 0.0;
    double m_orderedPenRate = 0.0;
    double m_flowFollowOffset = 0.0;
    int m_controlType = 1;
    bool m_flowDecreaseAtStart = false;
    bool m_developerLogOn = false;
    std::string m_stateTexts[6];
    bool m_active = false;
    bool m_lengthSensorOk = true;
    IDeveloperLogStoreBase* m_pDeveloperLog;
    SetpointRamp m_flowRamp;
    int m_stateIndex = 0;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl::drillFeedControl

#endif
