#include "Hw/OsTimeStampProvider.h"

#include "Hw/os_shell_time.h"

namespace zel {
namespace os {

zel::time::TimeStamp OsTimeStampProvider::now()
{
    zel::time::TimeStamp stamp;
    return OSH_getTimeStamp(stamp);
}

OsTimeStampProvider::~OsTimeStampProvider() {}

} // namespace os
} // namespace zel
