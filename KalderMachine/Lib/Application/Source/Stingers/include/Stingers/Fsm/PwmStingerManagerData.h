// kalder::stinger::PwmStingerManagerFsmData and PwmStingerManagerData: the
// stinger manager machine's context over the objects of the stinger
// control.
//
// PwmStingerManagerFsmData holds the groups, the levers, the surveillance,
// the inclinometer alarms, the drill command broker and the reports.
// PwmStingerManagerData adds the items it follows and the event intake:
//
//   - the events of the list below, delivered by the drill context's event
//     service, go on to the machine (EvExecute first updates the base and
//     the top lever and checks the eight pressure sensor cables: a raw
//     reading of 9 or less reports the sensor's cable error, above 9 clears
//     it; the auto-stinger button toggles key LED 71 while the button is
//     enabled, and is dropped otherwise);
//   - the items become machine events: DBI_DISABLE_STINGER_INTERLOCK
//     EvDisableInterlock / EvEnableInterlock, DBI_STINGERS_FORCED_OUTPUT
//     true EvStingerForcedOutput, DBI_EMERGENCY_STOP_ACTIVATED true
//     EvEmergencyStop and false EvEmergencyStopReleased,
//     DBI_DOWNREAMING_ACTIVE EvDrillTypeDirectionActiveBaseStingers /
//     EvDrillTypeDirectionActiveTopStingers;
//   - DBI_CURRENT_MENU at -4 silences the one-shot reports;
//   - DBI_STINGERS_SAVE_DEVLOG set writes the machine's trace to the
//     developer log and resets the item.
#ifndef STINGERS_FSM_PWMSTINGERMANAGERDATA_H
#define STINGERS_FSM_PWMSTINGERMANAGERDATA_H

#include <array>
#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Gearbox/IKeyLed.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "QuorSystem/MotorControlEvents.h"
#include "KMEvents/KMButtonEvents.h"
#include "QuorSystem/IEventReport.h"
#include "Stingers/Fsm/IKMInclinometerAlarms.h"
#include "Stingers/Fsm/IPwmStingerManagerFsmData.h"
#include "Stingers/Fsm/IStingerActiveConfiguration.h"
#include "Stingers/Fsm/IStingerMoveSurveillance.h"
#include "Stingers/Fsm/StingerInput.h"
#include "Stingers/StingerEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::stinger {

// Gives the stinger manager machine its context in two layers. The base class answers the
// machine's questions and carries out its orders through interface pointers handed in at
// construction; the derived class adds the sources that drive the machine. Events arrive from the
// event service at a nested handler and go through forward() to the machine, while item changes
// arrive at onDatapointChanged(). The machine calls back through IPwmStingerManagerFsmData, so
// control runs in a circle between the two objects. Both hold plain pointers, and whatever they
// point at has to outlive them.
class PwmStingerManagerFsm;

// Is itself an rb::IEventReport, so it can be handed to an object that wants a reporter. Such
// reports then take the same path as the machine's own, through reportEvent() and
// reportEventMessage().
class PwmStingerManagerFsmData : public IPwmStingerManagerFsmData, public rb::IEventReport {
public:
    static constexpr std::int32_t kRockContactLostEvent = 20641;  // EV_STINGER_ROCKCONTACT_LOST
    static constexpr std::int32_t kMoveDetectedEvent = 20622;     // EV_STINGER_MOVE_DETECTED_ERROR

    // Nothing is owned.
    PwmStingerManagerFsmData(zel::fsm::IFsm* fsm, zel::events::IEventService* eventService,
                             IStingerGroupHandler* baseActive, IStingerGroupHandler* basePassive,
                             IStingerGroupHandler* topActive, IStingerGroupHandler* topPassive, IStingerInput* baseInput,
                             IStingerInput* topInput, IStingerInputActive* inputActive,
                             IStingerMoveSurveillance* moveSurveillance, IKMInclinometerAlarms* rigInclinometer,
                             IKMInclinometerAlarms* derrickInclinometer, IDrillCommandBroker* drillCommandBroker,
                             rb::IEventReport* eventReport, zel::datapoint::LongDatapoint* stateId,
                             IMovingMechanicsCommonDataSupplier* usageConditions);

    // The number does not always identify one state: the five SMovePassiveStingers states share
    // 30, so a reader of the item cannot tell from it which of them is entered.
    void setStateId(std::int32_t stateId) override;
    void publishEvent(const boost::intrusive_ptr<zel::events::Event>& event) override;
    void reportEvent(std::int32_t eventId, bool active, const ProcessIdent& source) override;
    void reportEventMessage(std::int32_t eventId, const ProcessIdent& source) override;
    bool areUsageConditionsMet() override;
    // The group object stays the same for the life of this context, but its members do not: the
    // active configuration moves stingers between a level's active and passive group. Ask the
    // group again rather than keeping a count or a stinger taken from it earlier.
    IStingerGroupHandler* getBaseActiveGroup() override { return m_pBaseActive; }
    IStingerGroupHandler* getBasePassiveGroup() override { return m_pBasePassive; }
    IStingerGroupHandler* getTopActiveGroup() override { return m_pTopActive; }
    IStingerGroupHandler* getTopPassiveGroup() override { return m_pTopPassive; }
    // Asks for the decoded lever state on each call but does not read the lever; that is the work
    // of IStingerInput::update(). The answer is therefore as fresh as the last update, which the
    // EvExecute handling makes before the machine gets the event.
    StingerInputState getBaseInput() override { return m_pBaseInput->getInput(); }
    StingerInputState getTopInput() override { return m_pTopInput->getInput(); }
    // The requested selection has a wider range than StingerInputState::selection, which ends at
    // 5: 6 and 7 exist only in requests. Each goes with its own direction codes, so outward is 1
    // together with 6 but 3 together with 7, and inward is 2 or 4.
    bool isInputActive(StingerInputState input, std::int32_t selection, std::int32_t direction,
                       std::int32_t inactive) override;
    void superviseStingerMovement() override;
    void superviseInclinometers(bool enabled) override;
    void updateInclinometers() override;
    bool isRockContactLostReported() override { return m_rockContactLostReported; }
    void putStopDrillCommand() override;

    // Calls the virtual reportEvent(), so a derived class that overrides it also changes what
    // arrives through the IEventReport interface.
    void reportState(std::int32_t eventId, bool state, const ProcessIdent& source) override
    {
        reportEvent(eventId, state, source);
    }
    void report(std::int32_t eventId, const ProcessIdent& source) override { reportEventMessage(eventId, source); }

protected:
    // The flag is private and starts true, so reporting is on until the derived class turns it off
    // here.
    void setReporting(bool on) { m_reporting = on; }
    // Hands out the lever object itself, because getBaseInput() gives only the decoded state and
    // the derived class also needs update().
    IStingerInput* baseInput() const { return m_pBaseInput; }
    IStingerInput* topInput() const { return m_pTopInput; }
    zel::events::IEventService* eventService() const { return m_pEventService; }

private:
    bool m_reporting = true;
    zel::events::IEventService* m_pEventService;
    IStingerGroupHandler* m_pBaseActive;
    IStingerGroupHandler* m_pBasePassive;
    IStingerGroupHandler* m_pTopActive;
    IStingerGroupHandler* m_pTopPassive;
    IStingerInput* m_pBaseInput;
    IStingerInput* m_pTopInput;
    IStingerInputActive* m_pInputActive;
    // StingerMoveSurveillance integrates per isVolumeExceeded() call, so it has to be asked once
    // per cycle. With a flow of 30 per minute, above the flow limit, and a period of 100 ms, a
    // call adds 30 x 100 / 60000 = 0.05; a second call in the same cycle would count that volume
    // twice.
    IStingerMoveSurveillance* m_pMoveSurveillance;
    IKMInclinometerAlarms* m_pRigInclinometer;
    IKMInclinometerAlarms* m_pDerrickInclinometer;
    IDrillCommandBroker* m_pDrillCommandBroker;
    rb::IEventReport* m_pEventReport;
    zel::datapoint::LongDatapoint* m_pStateId;
    IMovingMechanicsCommonDataSupplier* m_pUsageConditions;
    bool m_movementAlarm = false;
    bool m_rockContactLostReported = false;
};

using PwmStingerManagerDataEvents =
    boost::mpl::vector<EvExecute, EvExecuteLevel_2, EvExecuteLevel_3, EvBaseStingersRockContact,
                       EvBaseStingerRockContactLost, EvBaseStingersDrillPressureContact,
                       EvBaseStingersLastRequestOutputPressureContact, EvTopStingersRockContact,
                       EvTopStingerRockContactLost, EvTopStingersDrillPressureContact,
                       EvTopStingersLastRequestOutputPressureContact, EvStingerAutoButtonPressed,
                       EvLockedStingerAbortPressure, EvDerrickInclinometerAlarm,
                       km::EvButtonDisablePositionStingerInterlockPushed,
                       km::EvButtonDisablePositionStingerInterlockReleased, rb::motorcontrol::EvAuxilarySystemStopped>;

// This class and the machine need each other, which fixes the order of construction: first the
// machine, whose constructor takes no data, then this object with the machine's pointer, then the
// machine's build() with this object.
class PwmStingerManagerData : public PwmStingerManagerFsmData, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kAutoStingerLed = 71;
    static constexpr std::int32_t kCableBrokenRaw = 9;

    // The raw pressures in the order base front left, front right, rear
    // left, rear right, then the same at the top. Nothing is owned; the key
    // LEDs are the base system's unless given. Registers with the event
    // service and subscribes its items at once.
    PwmStingerManagerData(PwmStingerManagerFsm* fsm, zel::events::IEventService* eventService,
                          rb::IEventReport* eventReport, IStingerGroupHandler* baseActive,
                          IStingerGroupHandler* basePassive, IStingerGroupHandler* topActive,
                          IStingerGroupHandler* topPassive, IStingerInput* baseInput, IStingerInput* topInput,
                          IStingerInputActive* inputActive, IStingerMoveSurveillance* moveSurveillance,
                          IStingerActiveConfiguration* topConfiguration, IStingerActiveConfiguration* baseConfiguration,
                          IKMInclinometerAlarms* rigInclinometer, IKMInclinometerAlarms* derrickInclinometer,
                          IDrillCommandBroker* drillCommandBroker, zel::datapoint::LongDatapoint* stateId,
                          const std::array<zel::datapoint::LongDatapoint*, 8>& rawPressures,
                          zel::datapoint::BoolDatapoint* interlock, zel::datapoint::BoolDatapoint* forcedOutput,
                          zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::BoolDatapoint* rockContact,
                          zel::datapoint::BoolDatapoint* downreaming, zel::datapoint::BoolDatapoint* secondFunction,
                          zel::datapoint::FloatDatapoint* drillPressureKey, zel::datapoint::BoolDatapoint* saveTrace,
                          zel::datapoint::LongDatapoint* currentMenu,
                          IMovingMechanicsCommonDataSupplier* usageConditions, rb::gearbox::IKeyLed* keyLed = nullptr);
    ~PwmStingerManagerData() override;
    // A copy would carry a handler and a watch that still point at the source object. Declaring
    // the copy operations deleted also leaves the class without move operations, so the object
    // stays at one address for its whole life.
    PwmStingerManagerData(const PwmStingerManagerData&) = delete;
    PwmStingerManagerData& operator=(const PwmStingerManagerData&) = delete;

    void setAutoStingerLed(bool on) override;
    // Answers from the kept flag and does not ask the LED hardware.
    bool isAutoStingerLedOn() override { return m_autoStingerLed; }
    // Gates the auto-stinger button only. A press that arrives while this is false is lost, not
    // kept until the button is enabled again.
    void setAutoButtonEnabled(bool enabled) override { m_autoButtonEnabled = enabled; }
    void forceAllStingersActive(bool on) override;
    void setTopSelectionChangeable(bool changeable) override;
    void setBaseSelectionChangeable(bool changeable) override;
    void applyActiveSelection() override;
    // Tells the mode, not the button: isDisableInterlockButtonPushed() reads a separate flag, and
    // the two can differ. Starts false, so the interlock counts as on until a change says
    // otherwise.
    bool isInterlockDisabled() override { return m_interlockDisabled; }
    void setAnyStingerRockContact(bool contact) override;
    bool isDownreamingActive() override { return m_downreaming; }
    bool isDisableInterlockButtonPushed() override { return m_interlockButtonPushed; }
    bool isSecondFunctionPressed() override { return m_secondFunction; }
    double getDrillPressureKeyFactor() override { return m_drillPressureKeyFactor; }

    // The one callback for all followed items. The argument is the only sign of which item
    // changed, so a newly followed item also needs its own case in the body.
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    // The trace of the machine as the developer log gets it, first line
    // included.
    void writeTrace();

private:
    // Keeps the handle() overloads out of the public interface of the data class. As a nested
    // class it may call the owner's private forward(). A new event needs both an entry in
    // PwmStingerManagerDataEvents and an override here.
    class InternalEventHandler : public zel::events::EventHandler<PwmStingerManagerDataEvents> {
    public:
        explicit InternalEventHandler(PwmStingerManagerData* owner) : m_pOwner(owner) {}
        using EventHandler::handle;
        // The one cyclic event with work of its own before the machine sees it; levels 2 and 3 are
        // passed on directly, so they neither update the levers nor check the cables.
        void handle(const EvExecute& event) override;
        void handle(const EvExecuteLevel_2& event) override { m_pOwner->forward(event); }
        void handle(const EvExecuteLevel_3& event) override { m_pOwner->forward(event); }
        void handle(const EvBaseStingersRockContact& event) override { m_pOwner->forward(event); }
        void handle(const EvBaseStingerRockContactLost& event) override { m_pOwner->forward(event); }
        void handle(const EvBaseStingersDrillPressureContact& event) override { m_pOwner->forward(event); }
        void handle(const EvBaseStingersLastRequestOutputPressureContact& event) override
        {
            m_pOwner->forward(event);
        }
        void handle(const EvTopStingersRockContact& event) override { m_pOwner->forward(event); }
        void handle(const EvTopStingerRockContactLost& event) override { m_pOwner->forward(event); }
        void handle(const EvTopStingersDrillPressureContact& event) override { m_pOwner->forward(event); }
        void handle(const EvTopStingersLastRequestOutputPressureContact& event) override
        {
            m_pOwner->forward(event);
        }
        // Not a plain forward like its neighbours, since the enabled flag decides whether the
        // press has an effect.
        void handle(const EvStingerAutoButtonPressed& event) override;
        void handle(const EvLockedStingerAbortPressure& event) override { m_pOwner->forward(event); }
        void handle(const EvDerrickInclinometerAlarm& event) override { m_pOwner->forward(event); }
        void handle(const km::EvButtonDisablePositionStingerInterlockPushed& event) override;
        void handle(const km::EvButtonDisablePositionStingerInterlockReleased& event) override;
        void handle(const rb::motorcontrol::EvAuxilarySystemStopped& event) override { m_pOwner->forward(event); }

    private:
        PwmStingerManagerData* m_pOwner;
    };

    // Keeps a sensor's item, its verdict and its event id together, so that each of the eight
    // sensors raises and clears its own cable error.
    struct PressureSensorCheck {
        zel::datapoint::LongDatapoint* raw;
        bool good;
        std::int32_t eventId;
    };

    // Takes the common base by reference, so one function serves every event type and the concrete
    // type is not sliced off on the way to the machine.
    void forward(const zel::events::Event& event);
    // The limit is inclusive: a raw reading of 9 counts as a broken cable, 10 is the first good
    // one.
    void checkPressureSensorCables();

    PwmStingerManagerFsm* m_pMachine;
    IStingerActiveConfiguration* m_pTopConfiguration;
    IStingerActiveConfiguration* m_pBaseConfiguration;
    zel::datapoint::BoolDatapoint* m_pInterlock;
    zel::datapoint::BoolDatapoint* m_pForcedOutput;
    zel::datapoint::BoolDatapoint* m_pEmergencyStop;
    zel::datapoint::BoolDatapoint* m_pRockContact;
    zel::datapoint::BoolDatapoint* m_pDownreaming;
    zel::datapoint::FloatDatapoint* m_pDrillPressureKey;
    zel::datapoint::BoolDatapoint* m_pSaveTrace;
    zel::datapoint::LongDatapoint* m_pCurrentMenu;
    rb::gearbox::IKeyLed* m_pKeyLed;
    bool m_autoStingerLed = false;
    bool m_autoButtonEnabled = true;
    bool m_interlockDisabled = false;
    bool m_downreaming = false;
    bool m_secondFunction = false;
    // Has no default value, unlike the flags around it, so the constructor must set it before
    // getDrillPressureKeyFactor() can be called.
    double m_drillPressureKeyFactor;
    // Starts at 0, which is not the silencing menu -4, and so agrees with reporting being on at
    // the start.
    std::int32_t m_lastMenu = 0;
    bool m_interlockButtonPushed = false;
    // Declared before m_eventEntry, so it is constructed earlier and destroyed later; the
    // registration does not outlast the handler. Keep this order.
    InternalEventHandler m_handler;
    std::array<PressureSensorCheck, 8> m_pressureChecks;
    // Uses the same event list as the handler, so what is registered and what can be handled stay
    // in step.
    zel::events::EventServiceEntry<PwmStingerManagerDataEvents> m_eventEntry;
    // Last on purpose of order: members are destroyed in reverse, so the watch goes first, and
    // while it exists the flags and pointers a change may touch are alive. A member used by
    // onDatapointChanged() belongs above it.
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::stinger

#endif
