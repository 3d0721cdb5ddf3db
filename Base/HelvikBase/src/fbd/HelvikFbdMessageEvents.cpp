/*
 * Defines the defaulted destructors of the command and upload message events.
 */
#include "HelvikBase/fbd/HelvikFbdMessageEvents.h"

namespace helvikbase::fbd {

HelvikFbdCommandEvent::~HelvikFbdCommandEvent() = default;
HelvikFbdUploadMsgEvent::~HelvikFbdUploadMsgEvent() = default;

} // namespace helvikbase::fbd
