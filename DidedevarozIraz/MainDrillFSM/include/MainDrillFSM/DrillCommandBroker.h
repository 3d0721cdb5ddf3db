// DrillCommandBroker: the unbounded first-in first-out queue of posted
// drill commands, guarded by a mutex. Producers post from their own
// threads; the drill input manager takes on the drill context's thread.
//
// The direction-neutral feed commands are translated when they are read,
// with the drill direction of that moment:
//
//     9 (feed towards the rock)     3 forward when forward feed moves
//                                   towards the rock, else 4 backward
//     10 (feed away from the rock)  4 backward, else 3 forward
//     anything else                 unchanged
#ifndef MAINDRILLFSM_DRILLCOMMANDBROKER_H
#define MAINDRILLFSM_DRILLCOMMANDBROKER_H

#include "MainDrillFSM/CommandQueue.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "MainDrillFSM/IDrillDirection.h"

class DrillCommandBroker : public IDrillCommandBroker {
public:
    // The direction is not owned and must outlive the broker.
    explicit DrillCommandBroker(const rb::drillControl::IDrillDirection& drillDirection);
    DrillCommandBroker(const DrillCommandBroker&) = delete;
    DrillCommandBroker& operator=(const DrillCommandBroker&) = delete;

    int peekCommand() override;
    int takeCommand() override;
    void postCommand(int command) override;
    bool hasCommand() override;

private:
    // The oldest command, translated, or none.
    int oldest(bool remove);
    int translate(int command) const;

    const rb::drillControl::IDrillDirection& m_drillDirection;
    rb::drillfsm::CommandQueue m_commands;
};

#endif
