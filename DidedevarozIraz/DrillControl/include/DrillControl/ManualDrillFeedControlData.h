// rb::drillControl::drillFeedControl::ManualDrillFeedControlData: the
// context of the manual drill feed control handler. It keeps the operator's
// drill feed control parameters per drilling mode (element 0 pilot
// drilling, 1 reaming) and hands the present mode's values to the drill
// feed control, keeps the ordered penetration rate under the operator's
// maximum, decides collaring (ordered rate below the collaring rate), turns
// the main drill state machine's events into the handler's, runs one cycle
// per sync cycle with the "MDFC" developer log line while the regulation is
// idle, and answers the regulated actuations.
//
// Between EvAutoDrillingStarted and EvAutoDrillingStopped the automatic
// drilling is the regulation's only master: the handler's starts and stops
// do nothing then (the cycle still runs).
#ifndef DRILLCONTROL_MANUALDRILLFEEDCONTROLDATA_H
#define DRILLCONTROL_MANUALDRILLFEEDCONTROLDATA_H

#include <boost/mpl/vector.hpp>

#include "DrillControl/BitForceControlParam.h"
#include "DrillControl/DrillFeedControlEvents.h"
#include "DrillControl/DrillFeedControlFsm.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "MainDrillFSM/IPenetrationRateCalculation.h"
#include "MainDrillFSM/RBDrillInput.h"
#include "MainDrillFSM/RBThrustLeverFSM.h"
#include "QuorSystem/AutoEvents.h"
#include "QuorSystem/IEventReport.h"
#include "RigCommon/MeanFilter.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/fsm/AbstractFsmContext.h"

namespace rb::drillControl::drillFeedControl {

class ManualDrillFeedControlHandler;

// The items of the manual drill feed control.
struct ManualDrillFeedControlItems {
    zel::datapoint::FloatVectorDatapoint& orderedPenetrationRate;     // DBI_DRI_PRC_ORDERED_PEN_RATE
    zel::datapoint::FloatVectorDatapoint& userMaxPenetrationRate;     // DBI_DRI_PRC_USER_MAX_PEN_RATE_MHOUR
    zel::datapoint::FloatVectorDatapoint& flowFollowOffset;           // DBI_DRI_DFC_FLOW_FOLLOW_FORCE_OFFSET_PERCENT
    zel::datapoint::FloatVectorDatapoint& collaringPenetrationRate;   // DBI_DRI_DFC_START_DRILL_COLLARING_SPEED
    zel::datapoint::FloatVectorDatapoint& collaringPressureActuation; // DBI_DRI_DFC_START_DRILL_COLLARING_PRESS_ACT
    zel::datapoint::FloatVectorDatapoint& collaringFlowActuation;     // DBI_DRI_DFC_START_DRILL_COLLARING_FLOW_ACT
    zel::datapoint::FloatVectorDatapoint& antiJamRestartFraction;     // DBI_DRI_DFC_ANTIJAM_RESTART_PERC_OF_NORMAL_DRILL
    zel::datapoint::LongDatapoint& controlType;                       // DBI_DRI_PRC_CONTROL_TYPE
    zel::datapoint::BoolVectorDatapoint& useRampSetpoint;             // DBI_BFC_USE_RAMP_SETPOINT
    zel::datapoint::BoolVectorDatapoint& useRampSetpointAtRestart;    // DBI_BFC_USE_RAMP_SETPOINT_AT_RESTART
    zel::datapoint::BoolVectorDatapoint& fastFlowDecrease;            // DBI_DRI_PEN_RATE_REG_USE_FLOW_DEC_AT_REG_START
    zel::datapoint::LongDatapoint& symbolStatus;                      // DBI_DRI_DFC_SYMBOL_STATUS, written
    zel::datapoint::LongDatapoint& reamingOn;                         // DBI_DRI_REAMING_ON
    zel::datapoint::BoolDatapoint& drillFeedControlOn;                // DBI_DRI_DRILL_FEED_CONTROL_ON
    zel::datapoint::BoolDatapoint& loadingParameters;                 // DBI_DB_LOADING_PARAMETERS
    zel::datapoint::BoolDatapoint& developerLogOn;                    // DBI_DRI_BFC_DEV_LOG_ON
};

class ManualDrillFeedControlData : public zel::fsm::AbstractFsmContext, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kLowBitForceEvent = 505;

    // The collaborators and options, in the order of construction. Nothing
    // is owned.
    struct Inputs {
        IDrillFeedControlFsm* drillFeedControl = nullptr;
        ManualDrillFeedControlHandler* handler = nullptr;
        IRBThrustLeverFSM* thrustLever = nullptr;
        IBitForceControlParam* bitForceParam = nullptr;
        IRBDrillInput* drillInput = nullptr;
        IPenetrationRateCalculation* penetrationRateCalculation = nullptr;
        zel::events::IEventService* eventService = nullptr;
        IEventReport* eventReport = nullptr;
        IDrillCommandBroker* drillCommandBroker = nullptr;
        bool drillFeedControlOption = false;
        bool penetrationRateControlAllowed = false;
        // May stay null.
        IDeveloperLogStoreBase* developerLog = nullptr;
    };

    // A null collaborator throws AssertNotNullFailure naming it.
    ManualDrillFeedControlData(const Inputs& inputs, const ManualDrillFeedControlItems& items);
    ManualDrillFeedControlData(const ManualDrillFeedControlData&) = delete;
    ManualDrillFeedControlData& operator=(const ManualDrillFeedControlData&) = delete;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    // For the main drill state machine and the drill actions.
    void execute();
    bool isDrillFeedControlOption() const { return m_option; }
    bool isDrillFeedControlActive() const { return m_option && m_pDrillFeedControlFSM->isActive(); }
    bool isPenetrationRateSupervised() const { return isDrillFeedControlActive() && m_penRateAllowed; }
    // Also taken into the mean of the last 100 pressure actuations.
    double getPressureActuation();
    double getFlowActuation() { return m_pDrillFeedControlFSM->getFlowActuation(); }

    // For the handler's states and transitions.
    bool isBitForceStartReached() const;
    bool isBitForceSufficient() const;
    bool isNetForceResetRunning() const { return m_netForceResetRunning; }
    bool isLockedDrillTowardsRock() const { return m_lockedTowardsRock; }
    void setLockedDrillTowardsRock(bool on) { m_lockedTowardsRock = on; }
    bool isCollaringActive() const { return m_collaringActive; }
    void startBitForceRegulation();
    void startCollaringRegulation();
    void stopRegulation();
    void setSymbolStatus(long value);
    void reportEvent(long number);
    void requestStopFeed();
    // The low-bit-force stop is made once per stay in active drilling.
    bool isLowBitForceStopLatched() const { return m_lowBitForceLatched; }
    void setLowBitForceStopLatched(bool on) { m_lowBitForceLatched = on; }
    void post(const boost::intrusive_ptr<zel::events::Event>& event) { dispatch(event); }

    bool isAutoDrillingRunning() const { return m_autoDrillingRunning; }
    int getJamFeedStopped() const { return m_jamFeedStopped; }

    using IntakeEvents =
        boost::mpl::vector<EvDFCBitforceActive, EvDFCPenetrationRateActive, EvDrillLengthSensorError,
                           rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter, rb::drillfsm::EvLockedDrillFeedOff,
                           rb::drillfsm::EvBitForceControlError, rb::drillfsm::EvPenetrationRateControlError,
                           rb::drillfsm::EvNetForceResetStart, rb::drillfsm::EvNetForceResetDone,
                           rb::drillfsm::EvDrillJamFeedStoppedEnter, rb::autoDrilling::EvAutoDrillingStarted,
                           rb::autoDrilling::EvAutoDrillingStopped>;

    class InternalEventHandler : public zel::events::EventHandler<IntakeEvents> {
    public:
        explicit InternalEventHandler(ManualDrillFeedControlData& data) : m_data(data) {}
        void handle(const EvDFCBitforceActive& e) override { m_data.forward(e); }
        void handle(const EvDFCPenetrationRateActive& e) override { m_data.forward(e); }
        void handle(const EvDrillLengthSensorError& e) override;
        void handle(const rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter& e) override;
        void handle(const rb::drillfsm::EvLockedDrillFeedOff& e) override;
        void handle(const rb::drillfsm::EvBitForceControlError& e) override { m_data.forward(e); }
        void handle(const rb::drillfsm::EvPenetrationRateControlError& e) override;
        void handle(const rb::drillfsm::EvNetForceResetStart&) override { m_data.m_netForceResetRunning = true; }
        void handle(const rb::drillfsm::EvNetForceResetDone&) override { m_data.m_netForceResetRunning = false; }
        void handle(const rb::drillfsm::EvDrillJamFeedStoppedEnter&) override { m_data.m_jamFeedStopped = 1; }
        void handle(const rb::autoDrilling::EvAutoDrillingStarted&) override { m_data.m_autoDrillingRunning = true; }
        void handle(const rb::autoDrilling::EvAutoDrillingStopped&) override
        {
            m_data.m_autoDrillingRunning = false;
        }

    private:
        ManualDrillFeedControlData& m_data;
    };

    zel::events::IEventHandler& eventHandler() { return m_handler; }

private:
    void forward(const zel::events::Event& event) { dispatch(event.clone()); }
    int mode() const { return m_modeIndex == 1 ? 1 : 0; }
    void setOrderedPenetrationRate(double value, int i);
    // Both modes' ordered rates from their items, each kept under its mode's
    // maximum.
    void takeOrderedPenetrationRates();
    // Both modes' maximum rates from their items; an ordered rate above its
    // maximum is set down to it.
    void applyMaximumPenetrationRates();
    // The drill feed control takes the present mode's follow offset and fast
    // flow decrease and forgets its stored actuations.
    void handOverModeSettings();
    // Collaring while the present mode's collaring rate is above its ordered
    // rate, where the rate control is allowed.
    bool isCollaringWanted() const;
    void decideCollaring();
    static void takeFlags(zel::datapoint::BoolVectorDatapoint& vector, bool (&pair)[2], bool invert = false);
    void followPoints();

    IDrillFeedControlFsm* m_pDrillFeedControlFSM;
    IRBThrustLeverFSM* m_pThrustLever;
    IBitForceControlParam* m_pBitForceControlParam;
    IRBDrillInput* m_pDrillInput;
    IPenetrationRateCalculation* m_pPenetrationRateCalculation;
    IEventReport* m_pEventReport;
    IDrillCommandBroker* m_pDrillCommandBroker;
    ManualDrillFeedControlItems m_items;
    double m_orderedPenRate[2] = {1.0, 1.0};
    double m_maxPenRate[2] = {1.0, 1.0};
    double m_flowFollowOffset[2] = {50.0, 50.0};
    bool m_rampSetpoint[2] = {false, false};
    bool m_noRampAtRestart[2] = {false, false};
    bool m_fastFlowDecrease[2] = {false, false};
    double m_collaringPenRate[2] = {0.0, 0.0};
    double m_collaringPressureActuation[2] = {0.0, 0.0};
    double m_collaringFlowActuation[2] = {0.0, 0.0};
    double m_antiJamRestartFraction[2] = {0.0, 0.0};
    int m_modeIndex = 0;
    bool m_parametersLoaded = false;
    bool m_netForceResetRunning = false;
    bool m_option;
    bool m_penRateAllowed;
    bool m_lockedTowardsRock = false;
    long m_lastSymbolStatus = 0;
    bool m_collaringActive = false;
    MeanFilter m_pressureMean;
    int m_jamFeedStopped = 0;
    bool m_developerLogOn = false;
    int m_logCounter = 0;
    IDeveloperLogStoreBase* m_pDeveloperLog;
    bool m_lowBitForceLatched = false;
    bool m_autoDrillingRunning = false;
    InternalEventHandler m_handler;
    zel::datapoint::FollowedDatapoints m_followed{this};
    zel::events::EventServiceEntry<IntakeEvents> m_eventEntry;
};

} // namespace rb::drillControl::drillFeedControl

#endif
