#include "ZelGeneral/can/ICanAccess.h"
#include "ZelGeneral/can/IConsoleKeySink.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/can/ICanServiceFactory.h"

ICanAccess::~ICanAccess() = default;

IConsoleKeySink::~IConsoleKeySink() = default;

namespace zel {
namespace can {

ICanService::~ICanService() = default;

ICanServiceFactory::~ICanServiceFactory() = default;

} // namespace can
} // namespace zel
