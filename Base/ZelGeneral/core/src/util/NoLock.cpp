#include "ZelGeneral/util/NoLock.h"

namespace zel::thread {

NoLock::NoLock(const char* /*name*/) {}

NoLock::~NoLock() = default;

} // namespace zel::thread
