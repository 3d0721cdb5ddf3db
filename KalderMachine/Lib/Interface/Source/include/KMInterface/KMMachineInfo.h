// KMMachineInfo: puts the machine's identity into the IREDES drill-data
// header at start-up, and with measure-while-drilling selects the data the
// documents carry: header version 1, the manufacturer "Ostrand", the
// machine name "Kalder machine", the rig serial number and the
// application's version text, stored into the headers of every version.
// Without measure-while-drilling the use flags are left as they are.
// The constructor does the work; the object holds nothing.
#ifndef KMINTERFACE_KMMACHINEINFO_H
#define KMINTERFACE_KMMACHINEINFO_H

#include <cstdint>

#include "Base/config/SerialNoConf.h"
#include "IREDES/IREDESDefines.h"
#include "ZelBasic/ZelString.h"

class KMMachineInfo {
public:
    // The machine type is not used. The registry defaults to the process's.
    KMMachineInfo(std::int64_t machineType, bool useMwd, const SerialNoConf& serialNumber,
                  const ZelString& versionText, iredes::IREDESDefines& defines = iredes::IREDESDefines::instance());
};

#endif
