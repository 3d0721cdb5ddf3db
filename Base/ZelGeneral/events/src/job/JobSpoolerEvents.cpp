#include "JobSpoolerEvents.h"

namespace zel::job::detail {

JobTimeoutEvent::~JobTimeoutEvent() = default;
JobSpoolerStepEvent::~JobSpoolerStepEvent() = default;

} // namespace zel::job::detail
