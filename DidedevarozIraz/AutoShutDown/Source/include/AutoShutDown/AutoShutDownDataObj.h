// rb::autoShutDown::AutoShutDownDataObj: the context of the automatic
// shutdown machine. It caches the twelve items the sequence depends on
// (kept current by their datapoints' change notifications; 0 or false
// until the first notification), keeps the sequence's own data and flags,
// and offers the machine services to the states. Dispatching to it
// dispatches to the machine.
//
// A change of DBI_AUTOSHUTDOWN_ACTIVE shows status 1 (on) or 0 (off).
// Reports go out only while DBI_AUTO_SHUTDOWN_SHOW_INFO_MESSAGES is set,
// unless forced. Nothing is owned; the subscriptions are withdrawn when the
// object is destroyed.
#ifndef AUTOSHUTDOWN_AUTOSHUTDOWNDATAOBJ_H
#define AUTOSHUTDOWN_AUTOSHUTDOWNDATAOBJ_H

#include <cstdint>

#include "AutoShutDown/IAutoShutDownDataObj.h"
#include "AutoShutDown/IAutoShutDownStatusSymbol.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "MainDrillFSM/IDrillDataSupplier.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/fsm/AbstractFsmContext.h"

namespace rb::autoShutDown {

// The eleven items the sequence depends on.
struct AutoShutDownItems {
    // Pointers to datapoints that are not owned; they must outlive the data object, which
    // subscribes to them.
    zel::datapoint::BoolDatapoint* autoShutDownActive;
    zel::datapoint::BoolDatapoint* emergencyStopActivated;
    zel::datapoint::BoolDatapoint* drillingActive;
    zel::datapoint::LongDatapoint* reamingOn;
    zel::datapoint::LongDatapoint* excavateRockTime;
    zel::datapoint::LongDatapoint* afterFlushTime;
    zel::datapoint::LongDatapoint* turnOffPumpsWaitTime;
    // Cached as a double and compared in millimetres with the crosshead's travel; 0 skips the
    // back-off.
    zel::datapoint::FloatDatapoint* backOffDistance;
    zel::datapoint::LongDatapoint* feedAtBackOff;
    zel::datapoint::BoolDatapoint* leaveBailingValveOn;
    zel::datapoint::BoolDatapoint* showInfoMessages;
};

// The services the sequence uses and the motors it may stop.
struct AutoShutDownServices {
    // Used by sendEvent for publishing and, through eventService(), by AutoShutDownData to enter
    // its event handler.
    zel::events::IEventService* eventService;
    zel::time::ITimerService* timerService;
    ICrossheadPos* crossheadPos;
    rb::IEventReport* eventReport;
    rb::drillControl::IDrillDirection* drillDirection;
    rb::motorcontrol::IMotorResources* motorResources;
    IDrillDataSupplier* drillDataSupplier;
    // The constructor's list of checked pointers does not name this one.
    IDrillCommandBroker* drillCommandBroker;
    ruDedu::tools::IDebugLogger* debugLogger;
    // Set once from the configuration: a thrust motor layout of 0 gives true, another layout
    // false.
    bool stopThrustMotor;
    bool stopLubeMotor;
    bool stopBailing;
};

// States and actions read the settings from this cache and share their flags through it, so a
// value set by one step, such as the back-off start position, is there for the next. Items and
// services are kept as copies of the structs, but the objects behind their pointers must live as
// long as this one.
class AutoShutDownDataObj : public IAutoShutDownDataObj,
                            public zel::datapoint::IDatapointSubscriber,
                            public zel::fsm::AbstractFsmContext {
public:
    // Null machine, status symbol, event service, timer service, crosshead
    // position, event report, drill direction, motor resources, drill data
    // supplier or debug logger throws AssertNotNullFailure naming it.
    AutoShutDownDataObj(zel::fsm::IFsm* fsm, IAutoShutDownStatusSymbol* statusSymbol, const AutoShutDownItems& items,
                        const AutoShutDownServices& services);
    // AutoShutDownData gives its event handler this object's address; a copy would not be the
    // object that handler serves.
    AutoShutDownDataObj(const AutoShutDownDataObj&) = delete;
    AutoShutDownDataObj& operator=(const AutoShutDownDataObj&) = delete;

    // Brings the cached copy of the changed item up to date; the getters below return that copy
    // and do not touch the datapoint.
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    bool isAutoShutDownActive() const override { return m_autoShutDownActive; }
    bool isEmergencyStopActivated() const override { return m_emergencyStopActivated; }
    bool isDrillingActive() const override { return m_drillingActive; }
    std::int32_t getReamingOn() const override { return m_reamingOn; }
    std::int32_t getExcavateRockTime() const override { return m_excavateRockTime; }
    std::int32_t getAfterFlushTime() const override { return m_afterFlushTime; }
    std::int32_t getTurnOffPumpsWaitTime() const override { return m_turnOffPumpsWaitTime; }
    double getBackOffDistance() const override { return m_backOffDistance; }
    std::int32_t getFeedAtBackOff() const override { return m_feedAtBackOff; }
    bool isLeaveBailingValveOn() const override { return m_leaveBailingValveOn; }

    // Live values, not cached: each call goes to the drill data supplier, which the constructor
    // has checked for null.
    double getThrustLeverFeedFlow() override { return m_services.drillDataSupplier->getFeedFlow(); }
    double getThrustLeverFeedPressure() override { return m_services.drillDataSupplier->getFeedPressure(); }
    // Overwrites the value at the supplier, so one that is needed again must be kept with
    // setSavedFeedFlow first.
    void setThrustLeverFeedFlow(double percent) override { m_services.drillDataSupplier->setFeedFlow(percent); }
    void setThrustLeverFeedPressure(double percent) override { m_services.drillDataSupplier->setFeedPressure(percent); }
    void setSavedFeedFlow(double percent) override { m_savedFeedFlow = percent; }
    void setSavedFeedPressure(double percent) override { m_savedFeedPressure = percent; }
    double getSavedFeedFlow() const override { return m_savedFeedFlow; }
    double getSavedFeedPressure() const override { return m_savedFeedPressure; }
    void setFeedValuesSaved(bool saved) override { m_feedValuesSaved = saved; }
    bool areFeedValuesSaved() const override { return m_feedValuesSaved; }
    // SBackOffFromRockOnExecute measures from here: a start of 9000 and a position of 8800 make
    // 200 mm backed.
    void setBackOffStartPosition(double position) override { m_backOffStartPosition = position; }
    double getBackOffStartPosition() const override { return m_backOffStartPosition; }

    // Written at each jam event, also while no sequence runs, so a jam from before the start is
    // known to the first continue check.
    void setJamCondition(bool jam) override { m_jamCondition = jam; }
    bool isJamCondition() const override { return m_jamCondition; }
    // True from the accepted start until SEnd's timer expires. Meanwhile a new
    // EvDrillStopPosReached is dropped and operator activity may quit the sequence.
    void setSequenceRunning(bool running) override { m_sequenceRunning = running; }
    bool isSequenceRunning() const override { return m_sequenceRunning; }
    // While true, operator activity no longer sends EvQuit.
    void setSequenceEnding(bool ending) override { m_sequenceEnding = ending; }
    bool isSequenceEnding() const override { return m_sequenceEnding; }
    // Must be set before EvQuit is dispatched, because entering SEnd depends on it to decide
    // whether to stop the drill.
    void setSequenceFailed(bool failed) override { m_sequenceFailed = failed; }
    bool isSequenceFailed() const override { return m_sequenceFailed; }

    // Failures are forced through; the report of an operator's quit is not, and so depends on
    // m_showInfoMessages.
    void reportEvent(std::int32_t eventId, bool force) override;
    void showStatus(std::int32_t status) override { m_pAutoShutDownStatusSymbol->showStatus(status); }
    void sendEvent(const boost::intrusive_ptr<zel::events::Event>& event, bool publisher) override;
    zel::time::ITimerService* getTimerService() const override { return m_services.timerService; }
    ICrossheadPos* getCrossheadPos() const override { return m_services.crossheadPos; }
    rb::drillControl::IDrillDirection* getDrillDirection() const override { return m_services.drillDirection; }
    rb::motorcontrol::IMotorResources* getMotorResources() const override { return m_services.motorResources; }
    ruDedu::tools::IDebugLogger* getDebugLogger() const override { return m_services.debugLogger; }
    void sendDrillCommand(std::int32_t command) override;
    bool isThrustMotorStopEnabled() const override { return m_services.stopThrustMotor; }
    bool isLubeMotorStopEnabled() const override { return m_services.stopLubeMotor; }
    bool isBailingStopEnabled() const override { return m_services.stopBailing; }

protected:
    // For derived classes; the states publish through sendEvent.
    zel::events::IEventService* eventService() const { return m_services.eventService; }

private:
    IAutoShutDownStatusSymbol* m_pAutoShutDownStatusSymbol;
    AutoShutDownItems m_items;
    AutoShutDownServices m_services;
    // False until the first notification, so a stop position reached before then starts nothing.
    bool m_autoShutDownActive = false;
    bool m_emergencyStopActivated = false;
    bool m_drillingActive = false;
    std::int32_t m_reamingOn = 0;
    std::int32_t m_excavateRockTime = 0;
    std::int32_t m_afterFlushTime = 0;
    std::int32_t m_turnOffPumpsWaitTime = 0;
    double m_backOffDistance = 0.0;
    std::int32_t m_feedAtBackOff = 0;
    bool m_leaveBailingValveOn = false;
    bool m_showInfoMessages = false;
    // 0 is no marker for unset; the value counts only after setBackOffStartPosition.
    double m_backOffStartPosition = 0.0;
    double m_savedFeedFlow = 0.0;
    double m_savedFeedPressure = 0.0;
    // Tells real saved values from the initial zeros, as 0 percent may itself be a saved value.
    bool m_feedValuesSaved = false;
    bool m_jamCondition = false;
    bool m_sequenceRunning = false;
    bool m_sequenceEnding = false;
    bool m_sequenceFailed = false;
    // Last, so that the subscriptions end first.
    zel::datapoint::FollowedDatapoints m_followed;
};

} // namespace rb::autoShutDown

#endif
