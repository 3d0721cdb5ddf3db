#include "OsEventAdapter.h"

namespace zel {
namespace thread {

IOsEvent::~IOsEvent() {}

} // namespace thread
} // namespace zel
