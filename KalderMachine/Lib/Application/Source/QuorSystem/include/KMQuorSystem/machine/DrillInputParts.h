// DrillInputParts: the drill and jog input: the operator panel's jog input,
// the fast traverse current, the drill direction and the drill command
// brokers, the emergency ramp-down stop. One part of the drill machine
// assembly, which builds it; its objects are destroyed in reverse order of
// declaration.
#ifndef KMQUORSYSTEM_MACHINE_DRILL_INPUT_PARTS_H
#define KMQUORSYSTEM_MACHINE_DRILL_INPUT_PARTS_H

#include <memory>

#include "AutoDrilling/AutoDrillCommandBroker.h"
#include "DrillControl/DrillDirection.h"
#include "DrillControl/FastTraverseCurrent.h"
#include "KMQuorSystem/EmergencyRampDownStop.h"
#include "MainDrillFSM/DrillCommandBroker.h"
#include "MainDrillFSM/DrillInputBuilder.h"
#include "MainDrillFSM/JogInputEventSender.h"
#include "Operator/DrillInputManagerKM.h"
#include "Operator/JogInputManagerKM.h"
#include "Operator/OpPanelJogInputAssembly.h"

namespace drillmachine {

struct DrillInputParts {
    std::unique_ptr<rb::drillControl::FastTraverseCurrent> fastTraverseCurrent;
    std::unique_ptr<OpPanelJogInputAssembly> jogInputAssembly;
    std::unique_ptr<rb::drillfsm::JogInputManagerOnlyOpPanel> opPanelJogInput;
    std::unique_ptr<rb::drillfsm::JogInputIdle> jogInputIdle;
    std::unique_ptr<rb::drillfsm::JogInputManagerKM> jogInputManager;
    std::unique_ptr<rb::drillfsm::JogInputEventSender> jogInputEventSender;
    std::unique_ptr<AutoDrillCommandBroker> autoDrillCommandBroker;
    std::unique_ptr<rb::drillControl::DrillDirection> drillDirection;
    std::unique_ptr<DrillCommandBroker> drillCommandBroker;
    std::unique_ptr<rb::drillfsm::DrillInputBuilder> drillInputBuilder;
    std::unique_ptr<rb::drillfsm::DrillInputIdle> drillInputIdle;
    std::unique_ptr<rb::drillfsm::DrillInputManagerKM> drillInputManager;
    std::unique_ptr<EmergencyRampDownStop> emergencyRampDownStop;
};

} // namespace drillmachine

#endif
