#include "ZelGeneral/can/ICanAccess.h"
#include "ZelGeneral/can/ICanService.h"

ICanAccess::~ICanAccess() = default;

namespace zel {
namespace can {

ICanService::~ICanService() = default;

} // namespace can
} // namespace zel
