#include "HelvikBase/fbd/HelvikFbdMessageEvents.h"

namespace helvikbase {
namespace fbd {

HelvikFbdCommandEvent::~HelvikFbdCommandEvent() = default;
HelvikFbdUploadMsgEvent::~HelvikFbdUploadMsgEvent() = default;

} // namespace fbd
} // namespace helvikbase
