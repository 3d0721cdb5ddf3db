// The OS shell as the framework's time-stamp source: OSH_init installs one
// instance as the source of zel::time::PerformanceCounter, so that every
// time stamp of the process counts from the shell's base (and follows
// OSH_setLocalTime).
#ifndef HW_OSTIMESTAMPPROVIDER_H
#define HW_OSTIMESTAMPPROVIDER_H

#include "ZelBasic/ITimeStampProvider.h"

namespace zel::os {

class OsTimeStampProvider : public zel::time::ITimeStampProvider {
public:
    zel::time::TimeStamp now() override;
    ~OsTimeStampProvider() override;
};

} // namespace zel::os

#endif
