// RotationParameters: the rotation motor's view of its parameter items. It
// keeps the value of every subscribed item from the change notifications,
// derives the speeds and torques the states ask for (piloting or reaming,
// the drilling torque limit of the current gear, the make-up overshoot
// limit), keeps the torque items below their limits (the limit chain, run
// once the system is up and not while parameters load), writes the
// operator's red-line speed and the running and drilling items, and notes
// an EvStopDrilling until the next rotation starts.
//
//     RotationParameters params(&torque, &direction, &gears, &events, 1.0);
//     params.subscribeItems(process);
//     params.onItemChanged(order);   // each notification of the process
//     params.getStartRpm();
#ifndef ROTATIONMOTORFSM_ROTATIONPARAMETERS_H
#define ROTATIONMOTORFSM_ROTATIONPARAMETERS_H

#include <cstdint>
#include <map>

#include <boost/mpl/vector.hpp>

#include "DrillControl/IRotationDirection.h"
#include "DrillControl/ITorqueParameters.h"
#include "Gearbox/IGearControl.h"
#include "MainDrillFSM/EvStopDrilling.h"
#include "QuorSystem/RBSystemEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class RotationParameters {
public:
    // The make-up start ramp while the torque valve is being measured.
    static constexpr double kMeasuringRampTime = 999.0;

    // The references must not be null (zel::assert::AssertNotNullFailure).
    RotationParameters(rb::drillControl::ITorqueParameters* torqueParameters, rb::drillControl::IRotationDirection* rotationDirection,
                       rb::gearbox::IGearControl* gearControl, zel::events::IEventService* eventService,
                       double quickStopRampTime);
    ~RotationParameters() = default;
    RotationParameters(const RotationParameters&) = delete;
    RotationParameters& operator=(const RotationParameters&) = delete;

    void subscribeItems(const ProcessIdent& process);
    void onItemChanged(const DbParamOrder& order);

    void setRotationMotorRunning(bool running);
    bool isRotationMotorRunning() const { return m_rotationMotorRunning; }
    void setDrillingActive(bool active);
    bool isStopDrillingSeen() const { return m_stopDrillingSeen; }

    bool isReaming() const { return static_cast<std::int32_t>(value(DBI_DRI_REAMING_ON)) == 1; }
    double getStartRpm() const;
    double getMaxRpm() const;
    double getPipePickingRpm() const;
    double getDrillMaxRunTorque() const;
    double getTorqueStep() const;
    double getDrillStartRampTime() const { return value(DBI_DRI_DRILL_START_RAMP_TIME); }
    double getDrillStopRampTime() const { return value(DBI_DRI_DRILL_STOP_RAMP_TIME); }
    double getTorqueLimitStopRampTime() const { return value(DBI_DRI_TORQUE_LIMIT_STOP_RAMP_TIME); }
    double getQuickStopRampTime() const { return m_quickStopRampTime; }
    double getThreadingSpeed() const { return value(DBI_DRI_THREADING_SPEED); }
    double getUnThreadingSpeed() const { return value(DBI_DRI_UN_THREADING_SPEED); }
    double getThreadingTorque() const { return value(DBI_DRI_THREADING_TORQUE); }
    double getThreadingStopTorque() const { return value(DBI_DRI_THREADING_STOP_TORQUE); }
    double getUnThreadingTorque() const { return value(DBI_DRI_UN_THREADING_TORQUE); }
    std::int32_t getJogHydMinMaNoGear() const;
    std::int32_t getJogHydMaxMaNoGear() const;
    bool isAutoMakeUp() const;
    double getMakeUpTorque() const { return value(DBI_DRI_MAKEUP_TORQUE); }
    double getMakeUpOvershootLimit() const;
    double getMakeUpStartRampTime() const;
    double getMakeUpStopRampTime() const { return value(DBI_DRI_MAKEUP_STOP_RAMP_TIME); }
    double getMakeUpRotationSpeed() const { return value(DBI_DRI_MAKEUP_ROTATION_SPEED); }
    double getMakeUpHoldTime() const { return value(DBI_DRI_MAKEUP_HOLD_TIME); }
    double getMakeUpOvershootRampDownTime() const { return value(DBI_MAKEUP_TORQUE_OVERSHOOT_RAMP_DOWN_TIME); }
    double getBreakOutTorque() const { return value(DBI_DRI_BREAKOUT_TORQUE); }
    double getBreakOutRotationSpeed() const { return value(DBI_DRI_BREAKOUT_ROTATION_SPEED); }
    double getBreakOutStartRampTime() const { return value(DBI_DRI_BREAKOUT_START_RAMP_TIME); }
    double getBreakOutStopRampTime() const { return value(DBI_DRI_BREAKOUT_STOP_RAMP_TIME); }
    std::int32_t getDriveMotorDelayedStartTime() const;

private:
    using Events = boost::mpl::vector<rb::drillfsm::EvStopDrilling, rb::EvSystemUpAndRunning>;

    class InternalEventHandler : public zel::events::EventHandler<Events> {
    public:
        explicit InternalEventHandler(RotationParameters& owner) : m_owner(owner) {}
        void handle(const rb::drillfsm::EvStopDrilling& event) override;
        void handle(const rb::EvSystemUpAndRunning& event) override;

    private:
        RotationParameters& m_owner;
    };

    double value(std::int32_t itemId) const;
    void runTorqueLimitChain();
    // When the cached limited value exceeds the limit's, it becomes the
    // limit's and the item is written.
    void limit(std::int32_t limitItem, std::int32_t limitedItem);
    void writeRedLine(double rpm);

    rb::drillControl::ITorqueParameters* m_pTorqueParameters;
    rb::drillControl::IRotationDirection* m_pRotationDirection;
    rb::gearbox::IGearControl* m_pGearControl;
    double m_quickStopRampTime;
    // The cached value of each item, by id; the kind each is read as.
    std::map<std::int32_t, double> m_values;
    bool m_rotationMotorRunning = false;
    bool m_stopDrillingSeen = false;
    bool m_systemUp = false;
    bool m_loadingParameters = false;
    DataBaseAccess m_db;
    InternalEventHandler m_handler;
    zel::events::EventServiceEntry<Events> m_eventEntry;
};

#endif
