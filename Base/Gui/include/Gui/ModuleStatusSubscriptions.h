// The status items that the status views of simulated modules follow, per
// module kind, and their subscription: for every status item of the kind
// (Base/ModuleStatusItems.h), in table order, the key (the local item id
// with the boom flag, else the central one; unit = the unit index on a
// boom, else 0; the qualifier) is subscribed for process -3 (or the
// subscription cancelled).
#ifndef GUI_MODULESTATUSSUBSCRIPTIONS_H
#define GUI_MODULESTATUSSUBSCRIPTIONS_H

#include <vector>

#include "ZelGeneral/database/DataBaseIdent.h"

enum class StatusModuleKind { MmiIo, PwmIo, PowIo, DecoderT3, DecoderT2, IoT2, Resolver };

// The keys of the kind's status items.
std::vector<DataBaseIdent> statusItems(StatusModuleKind kind, bool boom, int unitIndex, int qualifier);
void subscribeStatus(StatusModuleKind kind, bool boom, int unitIndex, int qualifier);
void unsubscribeStatus(StatusModuleKind kind, bool boom, int unitIndex, int qualifier);

#endif
