#include "ZelGeneral/can/ZelDumpCanLog.h"

namespace zel::can {

void ZelDumpCanLog::write(ZelMail&) const {}

void ZelDumpCanLog::read(ZelMail&) {}

} // namespace zel::can
