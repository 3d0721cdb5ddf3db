// The drill input: the drill command of the drilling states, merged from
// the drill lever and the drill command broker.
//
// IDrillInput: the current command (DrillCmd_None, 11, when there is none),
// taking it (which clears it), idle, the cyclic update (answering whether
// the lever reads valid), lever validity, whether a command is there and
// whether the current command was posted through the drill command broker
// (by a sequence) rather than set at the lever. A lever command comes back
// after each take while the lever is held; a posted one is given once.
//
// DrillInputManual reads the lever's position code p and Z direction z:
//
//     z != 0     DrillCmd_NormalStopDrilling
//     p 0        DrillCmd_StartAutoDrilling when the auto drilling option is
//                set and DBI_AUTO_DRILLING_ENABLED; else the command stays
//     p 1, 4     DrillCmd_StartFeedForward
//     p 6        DrillCmd_StartOrIncreaseRotation
//     p 8        DrillCmd_DecreaseRotation
//     p 10, 13   DrillCmd_StartFeedBackward
//     otherwise  DrillCmd_None
//
// Its "has command" answers whether the command changed since it was last
// taken. DrillInputFeedInverted maps p 0 to DrillCmd_None and, while
// DBI_SW_FEED_DIRECTION is 1, swaps the forward and backward feed.
//
// DrillInputManager merges, once per cycle in update: a broker command
// enters only while no command is pending; a change at the lever (or no
// command at all) takes the lever's command, which replaces whatever is
// pending, a broker command taken in the same cycle too. Every change of
// the current command publishes EvDrillInputChanged (command, source:
// 1 lever, 2 broker).
#ifndef MAINDRILLFSM_DRILLINPUT_H
#define MAINDRILLFSM_DRILLINPUT_H

#include "MainDrillFSM/FeedDirection.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "MainDrillFSM/IRBLever.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillfsm {

class IDrillInput {
public:
    virtual ~IDrillInput() = default;
    virtual int getCommand() = 0;
    virtual int takeCommand() = 0;
    virtual bool isIdle() = 0;
    virtual bool update() = 0;
    virtual bool isLeverValid() = 0;
    virtual bool hasCommand() = 0;
    virtual bool isPosted() = 0;
};

class DrillInputManual : public IDrillInput, public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned. With the option set the input follows the auto
    // drilling enabled datapoint.
    DrillInputManual(IRBLever& lever, zel::datapoint::BoolDatapoint& autoDrillingEnabled, bool useAutoDrilling);
    DrillInputManual(const DrillInputManual&) = delete;
    DrillInputManual& operator=(const DrillInputManual&) = delete;

    int getCommand() override { return m_command; }
    int takeCommand() override;
    bool isIdle() override { return m_lever.isNeutral(); }
    bool update() override;
    bool isLeverValid() override { return m_lever.isValid(); }
    bool hasCommand() override { return m_command != m_previousCommand; }
    bool isPosted() override { return false; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

protected:
    // The command of position p with Z centred.
    virtual int commandOf(int position);
    int currentCommand() const { return m_command; }

private:
    IRBLever& m_lever;
    zel::datapoint::BoolDatapoint& m_dpAutoDrillingEnabled;
    bool m_useAutoDrilling;
    bool m_autoDrillingEnabled = false;
    int m_command;
    int m_previousCommand;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

class DrillInputFeedInverted : public DrillInputManual {
public:
    DrillInputFeedInverted(IRBLever& lever, zel::datapoint::BoolDatapoint& autoDrillingEnabled, bool useAutoDrilling);

protected:
    int commandOf(int position) override;

private:
    rb::drillControl::FeedDirection m_feedDirection;
};

class DrillInputManager : public IDrillInput {
public:
    // Nothing is owned; a null manual input throws AssertNotNullFailure.
    DrillInputManager(zel::events::IEventService* eventService, IDrillInput* manualDrillInput,
                      IDrillCommandBroker* drillCommandBroker);
    DrillInputManager(const DrillInputManager&) = delete;
    DrillInputManager& operator=(const DrillInputManager&) = delete;

    int getCommand() override { return m_command; }
    int takeCommand() override;
    bool isIdle() override;
    bool update() override;
    bool isLeverValid() override { return m_pManualDrillInput->isLeverValid(); }
    bool hasCommand() override;
    bool isPosted() override;

private:
    zel::events::IEventService* m_pEventService;
    IDrillInput* m_pManualDrillInput;
    IDrillCommandBroker* m_pDrillCommandBroker;
    int m_command;
    bool m_posted = false;
};

} // namespace rb::drillfsm

#endif
