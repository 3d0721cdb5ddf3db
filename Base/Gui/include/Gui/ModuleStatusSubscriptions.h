// The status items that the status views of simulated modules follow, per
// module kind, and their subscription: for every status item of the kind,
// in table order, the key (item id, unit = the unit index on a boom, else
// 0, the qualifier) is subscribed for process -3 (or the subscription
// cancelled).
//
// | kind      | without the boom flag              | with it                            |
// |-----------|------------------------------------|------------------------------------|
// | MmiIo     | -71 -73 -123 -124 -128 -129        | -72 -74 -125 -126 -130 -131        |
// | PwmIo     | -67 -69 -113 -114 -118 -119        | -68 -70 -115 -116 -120 -121        |
// | PowIo     | -65 -103 -104 -108 -109            | -66 -105 -106 -110 -111            |
// | DecoderT3 | -61 -63                            | -62 -64                            |
// | DecoderT2 | -59                                | -60                                |
// | IoT2      | -91 -92 -98 -99 -326 -327          | -93 -94 -100 -101 -328 -329        |
// | Resolver  | -57 -58                            | -55 -56                            |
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
