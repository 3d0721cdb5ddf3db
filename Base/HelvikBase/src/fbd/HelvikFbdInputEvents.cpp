/*
 * Defines the defaulted destructors of the input and setup events out of line, in one place.
 */
#include "HelvikBase/fbd/HelvikFbdInputEvents.h"

namespace helvikbase::fbd {

HelvikFbdSingleInputSignalEvent::~HelvikFbdSingleInputSignalEvent() = default;
HelvikFbdMultiInputSignalsEvent::~HelvikFbdMultiInputSignalsEvent() = default;
HelvikFbdSetupEvent::~HelvikFbdSetupEvent() = default;

} // namespace helvikbase::fbd
