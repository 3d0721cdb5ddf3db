#include "HelvikBase/fbd/HelvikFbdInputEvents.h"

namespace helvikbase {
namespace fbd {

HelvikFbdSingleInputSignalEvent::~HelvikFbdSingleInputSignalEvent() = default;
HelvikFbdMultiInputSignalsEvent::~HelvikFbdMultiInputSignalsEvent() = default;
HelvikFbdSetupEvent::~HelvikFbdSetupEvent() = default;

} // namespace fbd
} // namespace helvikbase
