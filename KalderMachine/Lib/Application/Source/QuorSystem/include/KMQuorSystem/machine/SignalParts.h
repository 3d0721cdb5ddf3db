// SignalParts: what the machine shows: the warning lights and the motor status
// bar. One part of the drill machine assembly, which builds it; its objects
// are destroyed in reverse order of declaration.
#ifndef KMQUORSYSTEM_MACHINE_SIGNAL_PARTS_H
#define KMQUORSYSTEM_MACHINE_SIGNAL_PARTS_H

#include <memory>

#include "Misc/WarningLights.h"
#include "MotorControlFSM/MotorStatusBarMail.h"
#include "QuorSystem/StatusBarIndex.h"

namespace drillmachine {

struct SignalParts {
    std::unique_ptr<kalder::warninglights::FlashWarningLights> flashWarningLights;
    std::unique_ptr<kalder::warninglights::KMWarningLights> warningLights;
    std::unique_ptr<StatusBarIndex> statusBarIndex;
    std::unique_ptr<MotorStatusBarMail> motorStatusBar;
};

} // namespace drillmachine

#endif
