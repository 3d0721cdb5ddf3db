// OperatingParts: the lever status, the remote panel, the mail handler and the
// operating mode (the allocation key). One part of the drill machine assembly,
// which builds it; its objects are destroyed in reverse order of declaration.
#ifndef KMQUORSYSTEM_MACHINE_OPERATING_PARTS_H
#define KMQUORSYSTEM_MACHINE_OPERATING_PARTS_H

#include <memory>

#include "MainDrillFSM/LeverStatus.h"
#include "Misc/RemotePanelActivator.h"
#include "Operator/KMAllocKeyData.h"
#include "Operator/KMAllocKeyDataObj.h"
#include "Operator/KMAllocKeyFsm.h"
#include "Operator/KMMailHandler.h"

namespace drillmachine {

struct OperatingParts {
    std::unique_ptr<ruDedu::LeverStatus> leverStatus;
    std::unique_ptr<RemotePanelActivator> remotePanelActivator;
    std::unique_ptr<km::KMMailHandler> mailHandler;
    std::unique_ptr<km::allockey::KMAllocKeyDataObj> allocKeyDataObj;
    std::unique_ptr<km::allockey::KMAllocKeyFsm> allocKeyFsm;
    std::unique_ptr<km::allockey::KMAllocKeyData> allocKeyData;
};

} // namespace drillmachine

#endif
