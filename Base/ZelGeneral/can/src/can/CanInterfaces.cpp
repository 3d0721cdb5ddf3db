#include "ZelGeneral/can/IConsoleKeySink.h"
#include "ZelGeneral/can/ICanServiceFactory.h"

IConsoleKeySink::~IConsoleKeySink() = default;

namespace zel::can {

ICanServiceFactory::~ICanServiceFactory() = default;

} // namespace zel::can
