// The status items that the status views of simulated modules follow, per
// module type, and their subscription: for every status item of the type
// (its description's statusItems, Base/iomodules/IoModuleType.h), in order,
// the key (the local item id with the boom flag, else the central one;
// unit = the unit index on a boom, else 0; the qualifier) is subscribed for
// process -3 (or the subscription cancelled).
#ifndef GUI_MODULESTATUSSUBSCRIPTIONS_H
#define GUI_MODULESTATUSSUBSCRIPTIONS_H

#include <vector>

#include "Base/iomodules/IoModuleType.h"
#include "ZelGeneral/database/DataBaseIdent.h"

// The keys of the type's status items.
std::vector<DataBaseIdent> statusItems(const IoModuleType& type, bool boom, int unitIndex, int qualifier);
void subscribeStatus(const IoModuleType& type, bool boom, int unitIndex, int qualifier);
void unsubscribeStatus(const IoModuleType& type, bool boom, int unitIndex, int qualifier);

#endif
