#include "ZelGeneral/can/ZelDumpCanLog.h"

namespace zel {
namespace can {

void ZelDumpCanLog::write(ZelMail&) const {}

void ZelDumpCanLog::read(ZelMail&) {}

} // namespace can
} // namespace zel
