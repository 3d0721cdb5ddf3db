#include "ZelGeneral/util/NoLock.h"

namespace zel {
namespace thread {

NoLock::NoLock(const char* /*name*/) {}

NoLock::~NoLock() = default;

} // namespace thread
} // namespace zel
