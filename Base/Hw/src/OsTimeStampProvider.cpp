#include "Hw/OsTimeStampProvider.h"

#include "Hw/os_shell_time.h"

namespace zel::os {

zel::time::TimeStamp OsTimeStampProvider::now()
{
    zel::time::TimeStamp stamp;
    return OSH_getTimeStamp(stamp);
}

OsTimeStampProvider::~OsTimeStampProvider() {}

} // namespace zel::os
