#include "ZelGeneral/can/ICanAccess.h"
#include "ZelGeneral/can/IConsoleKeySink.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/can/ICanServiceFactory.h"
#include "ZelGeneral/can/IUnitStatusCollection.h"

ICanAccess::~ICanAccess() = default;

IConsoleKeySink::~IConsoleKeySink() = default;

IUnitStatusCollection::~IUnitStatusCollection() = default;

namespace zel {
namespace can {

ICanService::~ICanService() = default;

ICanServiceFactory::~ICanServiceFactory() = default;

} // namespace can
} // namespace zel
