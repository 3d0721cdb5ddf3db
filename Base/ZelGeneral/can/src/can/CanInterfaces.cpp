#include "ZelGeneral/can/IConsoleKeySink.h"
#include "ZelGeneral/can/ICanServiceFactory.h"

IConsoleKeySink::~IConsoleKeySink() = default;

namespace zel {
namespace can {

ICanServiceFactory::~ICanServiceFactory() = default;

} // namespace can
} // namespace zel
