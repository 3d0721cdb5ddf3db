// The events of the air compressor machine (KMCompressorFsm.h). Every one
// is data-free and exists once: Class::prototype() is the shared instance,
// and cloning it gives that instance again.
//
//     kalder::PropelFsmEvent
//       kalder::EvDoCyclicUpdate          once per cycle of the drill context
//     kalder::misc::CompressorFsmEvents
//       EvStartCommandCompressor          activated, or the thrust motor runs
//       EvCompressorDeactivateOff         deactivated, thrust motor stopped,
//                                         or an emergency stop
//       EvLoadCompressor, EvUnloadCompressor
//                                         the air pressure below the low start
//                                         or above the high stop pressure
//       EvHighTempCompressor, EvNormalTempCompressor
//                                         the temperature input's changes
//     zel::time::TimeEvent
//       EvStartCompressorDelayTimerExpired
//                                         the end of the start delay
#ifndef MISC_COMPRESSOREVENTS_H
#define MISC_COMPRESSOREVENTS_H

#include "QuorSystem/EventFamily.h"

namespace kalder {

RB_PLAIN_EVENT(PropelFsmEvent);

RB_SHARED_EVENT(EvDoCyclicUpdate, PropelFsmEvent);

namespace misc {

RB_PLAIN_EVENT(CompressorFsmEvents);

RB_SHARED_EVENT(EvStartCommandCompressor, CompressorFsmEvents);
RB_SHARED_EVENT(EvCompressorDeactivateOff, CompressorFsmEvents);
RB_SHARED_EVENT(EvLoadCompressor, CompressorFsmEvents);
RB_SHARED_EVENT(EvUnloadCompressor, CompressorFsmEvents);
RB_SHARED_EVENT(EvHighTempCompressor, CompressorFsmEvents);
RB_SHARED_EVENT(EvNormalTempCompressor, CompressorFsmEvents);

RB_SHARED_TIME_EVENT(EvStartCompressorDelayTimerExpired);

} // namespace misc
} // namespace kalder

#endif
