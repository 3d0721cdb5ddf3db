// rb::autoDrilling::AutoDrillingFsmData: the data object and machine
// interface of the automatic drilling machine. It caches the parameters of
// its items (kept current by change notifications, their start values
// until the first one), reads the measured values from the drill objects
// and gives the commands, set-points and regulation settings of the
// sequence. Dispatching to it dispatches to the machine.
//
// Per-mode values are those of reaming while DBI_DRI_REAMING_ON is 1, of
// piloting otherwise. The feed counts as on while the drill direction's
// feed moves. Nothing is owned; the subscriptions are withdrawn when the
// object is destroyed.
#ifndef AUTODRILLING_AUTODRILLINGFSMDATA_H
#define AUTODRILLING_AUTODRILLINGFSMDATA_H

#include <array>
#include <atomic>
#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "AutoDrilling/AutoDrillingFsmItems.h"
#include "AutoDrilling/IAutoPermissionHandler.h"
#include "AutoDrilling/IBailingAutomationHandler.h"
#include "Diagnostics/IDiagnostics.h"
#include "DrillControl/BitForceControlParam.h"
#include "DrillControl/DrillFeedControlFsm.h"
#include "DrillControl/HoleLengthMeasurement.h"
#include "DrillControl/IRpmAndTorqueCalculator.h"
#include "Gearbox/IGearbox.h"
#include "MainDrillFSM/IAutoTraverse.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "MainDrillFSM/IDrillDataSupplier.h"
#include "MainDrillFSM/IDrillDirection.h"
#include "MotorControlFSM/IMotorResources.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "QuorSystem/IEventReport.h"
#include "Tools/IPolledTimer.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/fsm/AbstractFsmContext.h"

namespace rb::autoDrilling {

class AutoDrillingFsmData : public zel::fsm::AbstractFsmContext, public zel::datapoint::IDatapointSubscriber {
public:
    // The collaborators of the data object, in the order in which it keeps
    // them. Nothing is owned.
    struct Inputs {
        zel::events::IEventService* eventService = nullptr;
        zel::time::ITimerService* timerService = nullptr;
        IDrillDataSupplier* drillDataSupplier = nullptr;
        rb::IEventReport* eventReport = nullptr;
        rb::gearbox::IGearbox* gearbox = nullptr;
        ICrossheadPos* crossheadPos = nullptr;
        rb::drillControl::drillFeedControl::IDrillFeedControlFsm* drillFeedControl = nullptr;
        rb::drillControl::IRpmAndTorqueCalculator* rpmAndTorqueCalculator = nullptr;
        rb::motorcontrol::IMotorResources* motorResources = nullptr;
        rb::drillControl::IDrillDirection* drillDirection = nullptr;
        rb::IAutoPermissionHandler* autoPermissionHandler = nullptr;
        IBailingAutomationHandler* bailingAutomationHandler = nullptr;
        ruDedu::tools::IPolledTimer* polledTimer = nullptr;
        rb::drillControl::drillFeedControl::IBitForceControlParam* bitForceControlParam = nullptr;
        IDrillCommandBroker* drillCommandBroker = nullptr;
        rb::drillControl::IHoleLengthMeasurement* holeLengthMeasurement = nullptr;
        rb::autoTraverse::IAutoTraverse* autoTraverse = nullptr;
        rb::autoTraverse::ITraversePositions* traversePositions = nullptr;
        IDiagnostics* diagnostics = nullptr;
    };

    // Null drill data supplier, event report, gearbox, crosshead position,
    // rpm calculator, motor resources, drill direction, permission handler,
    // polled timer or bailing handler throws AssertNotNullFailure naming
    // it. The automatic traverse may be null: the fast traverse then does
    // not start.
    AutoDrillingFsmData(zel::fsm::IFsm* fsm, const Inputs& inputs, const AutoDrillingFsmItems& items,
                        double quickStopRampTime);
    AutoDrillingFsmData(const AutoDrillingFsmData&) = delete;
    AutoDrillingFsmData& operator=(const AutoDrillingFsmData&) = delete;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    void publish(const boost::intrusive_ptr<zel::events::Event>& event, bool secondInterface);
    void reportEvent(std::int32_t eventId);
    void reportEventWithState(std::int32_t eventId, bool state);
    void setDebugState(const char* text, double number);

    bool isAutoDrillingPermitted();
    bool isBailingOk();
    bool isGearEngaged() const { return m_pGearbox->getRatio() != 0.0; }
    bool isEmergencyStopActive() const { return m_bEmergencyStop; }
    bool isReaming() const { return m_reamingOn == 1; }
    bool isGuiAntiJamOn() const { return m_bGuiAntiJamOn; }
    bool isDrillingActive() const { return m_bDrillingActive; }
    // The automatic shutdown switched on (DBI_AUTOSHUTDOWN_ACTIVE, read now);
    // false without the item.
    bool isAutoShutDownActive() const;
    std::int32_t getPenRateControlType() const { return m_penRateControlType; }
    bool isFeedOn() const { return m_pDrillDirection->isFeedMoving(); }

    double getNetForce() { return m_pDrillDataSupplier->getBitForce(); }
    double getPenetrationRate() const;
    double getRpm() const { return m_pRpmAndTorqueCalculator->getRpm(); }
    double getHoleLength() { return m_pHoleLengthMeasurement->getPosAtDeepestDrilledWithCurrentPipe(); }
    double getDrillStartRampTime() { return m_pDrillDataSupplier->getDrillStartRampTime(); }
    double getDrillStopRampTime() { return m_pDrillDataSupplier->getDrillStopRampTime(); }
    double getQuickStopRampTime() const { return m_quickStopRampTime; }
    void setFeedPressurePercent(double percent);
    void setFeedFlowPercent(double percent);
    void setRotationSpeed(double rpm, double rampTimeSeconds);
    void sendDrillCommand(std::int32_t command);

    double getReducedTargetNetForce() const { return mode(m_reducedTargetNetForce); }
    double getReducedMaxNetForce() const { return mode(m_reducedMaxNetForce); }
    double getNormalMaxNetForce() const { return mode(m_normalMaxNetForce); }
    double getCollaringTargetPenRate() const { return mode(m_collaringTargetPenRate); }
    // The collaring max penetration rate of the mode, m/h, read from its item.
    double getCollaringMaxPenRate() const;
    double getMaxNetForceBeforeRockContact() const { return mode(m_maxNetForceBeforeRockContact); }
    double getWorkRpm() const { return mode(m_workRpm); }
    std::int32_t getRampUpTime() const { return static_cast<std::int32_t>(mode(m_rampUpTime)); }
    std::int32_t getRampDownTime() const { return static_cast<std::int32_t>(mode(m_rampDownTime)); }
    double getStartRpm() const { return mode(m_startRpm); }
    std::int32_t getDistToHoleBottom() const { return static_cast<std::int32_t>(mode(m_distToHoleBottom)); }
    double getCollaringPressureActuation() const { return element(m_collaringPressAct); }
    double getCollaringFlowActuation() const { return element(m_collaringFlowAct); }
    double getOrderedBitForce() const { return element(m_orderedWob); }
    double getOrderedPenRate() const { return element(m_orderedPenRate); }
    double getUserMaxBitForce() const { return element(m_userMaxWob); }
    double getRampStartForcePerSecond() const { return element(m_rampStartForcePerSecond); }
    std::int32_t getNetForceResetWaitTime() const { return m_netForceResetWaitTime; }
    std::int32_t getNetForceResetMaxTime() const { return m_netForceResetMaxTime; }
    double getNetForceResetMaxDiff() const { return m_netForceResetMaxDiff; }

    void setStoredBitForce(double force) { m_storedBitForce = force; }
    double getStoredBitForce() const { return m_storedBitForce; }
    void setBackOffStartPos(double position) { m_backOffStartPos = position; }
    double getBackOffStartPos() const { return m_backOffStartPos; }
    void setExternalError(bool error) { m_bExternalError = error; }
    bool hasExternalError() const { return m_bExternalError; }
    bool saveAntiJam();
    void setAntiJam(bool on);
    void restoreAntiJam();
    void setCheckDrillString(bool on);
    bool areParametersConsistent() const;

    // A sequence runs from the entry of SDrillingActive to its exit; it ends
    // from the entry of the failure or finish states on. An outside error
    // quits a running sequence that is not ending, once (takeErrorQuit).
    void setSequenceRunning(bool running);
    bool isSequenceRunning() const { return m_bSequenceRunning; }
    bool isSequenceEnding() const { return m_bSequenceEnding; }
    void setSequenceEnding() { m_bSequenceEnding = true; }
    bool takeErrorQuit();

    bool hasAutoTraverse() const { return m_pAutoTraverse != nullptr; }
    // Without an automatic traverse: nothing is started, done is false and
    // stop does nothing.
    void startFastTraverse(double targetMm, double speedFactor);
    bool isFastTraverseDone();
    void stopFastTraverse();

    zel::time::ITimerService* getTimerService() const { return m_pTimerService; }
    ruDedu::tools::IPolledTimer* getPolledTimer() const { return m_pPolledTimer; }
    rb::drillControl::drillFeedControl::IDrillFeedControlFsm* getDrillFeedControl() const
    {
        return m_pDrillFeedControl;
    }
    rb::motorcontrol::IMotorResources* getMotorResources() const { return m_pMotorResources; }
    rb::drillControl::IDrillDirection* getDrillDirection() const { return m_pDrillDirection; }
    ICrossheadPos* getCrossheadPos() const { return m_pCrossheadPos; }
    rb::drillControl::drillFeedControl::IBitForceControlParam* getBitForceControlParam() const
    {
        return m_pBitForceControlParam;
    }
    IDiagnostics* getDiagnostics() const { return m_pDiagnostics; }

private:
    // A scalar copy per mode: piloting first, reaming second.
    using ModePair = std::array<double, 2>;

    double mode(const ModePair& pair) const { return isReaming() ? pair[1] : pair[0]; }
    double element(const ModePair& vector) const;
    // The piloting and the reaming item of one setting.
    template <class P, class R>
    void copyModes(P* piloting, R* reaming, ModePair& target);
    void copyVector(zel::datapoint::FloatVectorDatapoint* datapoint, ModePair& target);

    zel::events::IEventService* m_pEventService;
    zel::time::ITimerService* m_pTimerService;
    IDrillDataSupplier* m_pDrillDataSupplier;
    rb::IEventReport* m_pIEventReport;
    rb::gearbox::IGearbox* m_pGearbox;
    ICrossheadPos* m_pCrossheadPos;
    rb::drillControl::drillFeedControl::IDrillFeedControlFsm* m_pDrillFeedControl;
    rb::drillControl::IRpmAndTorqueCalculator* m_pRpmAndTorqueCalculator;
    rb::motorcontrol::IMotorResources* m_pMotorResources;
    rb::drillControl::IDrillDirection* m_pDrillDirection;
    rb::IAutoPermissionHandler* m_pAutoPermissionHandler;
    IBailingAutomationHandler* m_pBailingAutomationHandler;
    ruDedu::tools::IPolledTimer* m_pPolledTimer;
    rb::drillControl::drillFeedControl::IBitForceControlParam* m_pBitForceControlParam;
    IDrillCommandBroker* m_pDrillCommandBroker;
    rb::drillControl::IHoleLengthMeasurement* m_pHoleLengthMeasurement;
    rb::autoTraverse::IAutoTraverse* m_pAutoTraverse;
    rb::autoTraverse::ITraversePositions* m_pTraversePositions;
    IDiagnostics* m_pDiagnostics;
    AutoDrillingFsmItems m_items;

    bool m_bGuiAntiJamOn = false;
    std::int32_t m_reamingOn = 0;
    bool m_bEmergencyStop = false;
    bool m_bDrillingActive = false;
    std::int32_t m_penRateControlType = 0;
    ModePair m_collaringPressAct{};
    ModePair m_collaringFlowAct{};
    ModePair m_maxNetForceBeforeRockContact{};
    ModePair m_rockContactNetForceLevel{};
    ModePair m_orderedWob{};
    ModePair m_userMaxWob{};
    ModePair m_orderedPenRate{};
    ModePair m_rampStartForcePerSecond{};
    std::int32_t m_netForceResetWaitTime = 0;
    std::int32_t m_netForceResetMaxTime = 10;
    double m_netForceResetMaxDiff = 10.0;
    ModePair m_workRpm{};
    ModePair m_rampUpTime{};
    ModePair m_rampDownTime{};
    ModePair m_startRpm{};
    ModePair m_reducedTargetNetForce{};
    ModePair m_normalTargetNetForce{};
    ModePair m_reducedMaxNetForce{};
    ModePair m_normalMaxNetForce{};
    ModePair m_collaringTargetPenRate{};
    ModePair m_normalTargetPenRate{};
    ModePair m_distToHoleBottom{};

    double m_storedBitForce = 0.0;
    double m_backOffStartPos = 0.0;
    bool m_bAntiJamWasOn = false;
    // Written by the reception's thread too.
    std::atomic<bool> m_bExternalError{false};
    std::atomic<bool> m_bSequenceRunning{false};
    std::atomic<bool> m_bSequenceEnding{false};
    std::atomic<bool> m_bErrorQuitSent{false};
    double m_quickStopRampTime;
    // Last, so that the subscriptions end first.
    zel::datapoint::FollowedDatapoints m_followed;
};

} // namespace rb::autoDrilling

#endif
