/*
 * Hands the version text, both serial number parts and the measure-while-drilling flag to the
 * shared IREDES set-up.
 */
#include "KMInterface/KMMachineInfo.h"

KMMachineInfo::KMMachineInfo(std::int64_t, bool useMwd, const SerialNoConf& serialNumber,
                             const ZelString& versionText, iredes::IREDESDefines& defines)
{
    iredes::configureRigIredes(defines, versionText, serialNumber.getSerialNoHigh(), serialNumber.getSerialNoLow(),
                               useMwd);
}
