#include "OsEventAdapter.h"

namespace zel::thread {

IOsEvent::~IOsEvent() {}

} // namespace zel::thread
