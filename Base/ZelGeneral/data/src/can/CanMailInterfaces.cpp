#include "ZelGeneral/can/ICanAccess.h"
#include "ZelGeneral/can/ICanService.h"

ICanAccess::~ICanAccess() = default;

namespace zel::can {

ICanService::~ICanService() = default;

} // namespace zel::can
