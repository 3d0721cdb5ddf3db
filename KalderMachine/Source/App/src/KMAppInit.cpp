#include "KMApp/KMAppInit.h"

#include "Base/config/SoftwareVersions.h"
#include "Base/config/VersionConfiguration.h"
#include "Base/dataproxy/DataProxyProcess.h"
#include "Base/eventmap/EventMap.h"
#include "Hw/DDCanNet.h"
#include "Hw/DDNVRam.h"
#include "Hw/NvRam.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"

namespace {

constexpr std::int32_t kKMVersionFormat = 4;
constexpr std::int32_t kKMPcPlatform = 4;
constexpr std::int32_t kKMNetMasterModule = 10;
constexpr std::int32_t kKMPanelTypeT2 = 0;

} // namespace

KMAppInit::KMAppInit(int argc, char** argv) : BaseAppInit(argc, argv)
{
    DataProxyProcess::setTimeoutPerProxy(kDataProxyTimeoutMs);
    DDNVRam_setBlockSize(0, kNvRamSize);
    // Display module 10, the net master that the simulator plays, runs no
    // data proxy process: the ring goes without it.
    dataProxyModules().addTail(kKMNetMasterModule);
}

void KMAppInit::initCan(const DDCanConfiguration*, const DDCanConfiguration*)
{
    setVersionFormat(kKMVersionFormat);
    SoftwareVersions::setPlatformKind(kKMPcPlatform);
    const DDCanConfiguration parameters{{3, 9, 4, 3}};
    canInit(true, true, nullptr, parameters.bytes[0], parameters.bytes[0]);
}

void KMAppInit::initVersions()
{
    setApplicationVersion(ZelString("4.2.5"));
    setNetMaster(ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber() == kKMNetMasterModule);
    NvRam::setMaxItems(kNvItemCapacity);
    zel::eventreport::setEventMapCapacity(kEventMapCapacity);
}

void KMAppInit::onConfigurationLoaded() { setPanelType(kKMPanelTypeT2); }
