// machine_master_peer: plays display module 10, the net master, on the
// simulated bus for the start-up tests of App. It joins net 0 as module
// type 1, index 0 (Disp1), sends its heartbeat, takes the heartbeats of the
// others, builds the same configurations as App (the base ones in version
// format 4 and the machine options) and runs the system starter as net
// master over the SYSCONF.TXT of its working folder, so that App receives
// its machine options in the master's configuration frames. Having no
// I/O, it marks its own I/O initialised at once. SIGINT and SIGTERM end it
// with status 0.
#include <cstdio>

#include "Base/BaseModuleInfo.h"
#include "Base/config/BaseConfigurationSet.h"
#include "Base/config/VersionConfiguration.h"
#include "Base/starter/SystemStarterProcess.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/PrintList.h"
#include "Hw/ZelMutex.h"
#include "Hw/file_shell.h"
#include "Hw/os_shell_system.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "KMConfiguration/KMConf.h"
#include "ZelGeneral/can/AliveReceiverTask.h"
#include "ZelGeneral/can/Can.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/FrameworkHooks.h"
#include "ZelGeneral/can/HeartBeatProducer.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/database/Configuration.h"

int main()
{
    installFrameworkHooks();
    OSH_blockTerminationSignals();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    OSH_initDisks("Disp1", false);
    OSH_init("Disp1", false);
    FSH_setApplicationDiskWriteProtected(false);
    installProcessMutexes();
    static BaseModuleInfo moduleInfo(1, nullptr, "0");
    Configuration::setCfgId(0);
    canInit(true, false, nullptr, 3, 3);
    setVersionFormat(4);
    kalder::KMConf::instance();
    static std::unique_ptr<BaseConfigurationSet> configurations = buildBaseConfigurations();
    static HeartBeatProducer heartBeat;
    SystemStarterProcess::Services services;
    services.controller = configurations->controller.get();
    services.system = configurations->system.get();
    services.serialNumber = configurations->serialNumber.get();
    services.report = [](std::int32_t eventId, std::int32_t) { std::printf("Event %d reported\n", eventId); };
    services.ioProcessRegistered = [] { return false; };
    static SystemStarterProcess* starter = new SystemStarterProcess(true, services);
    (void)starter;
    Configuration::setSystemPrestarted();
    OSH_start();
    // As the start-up does: the heartbeats of every module are taken once the
    // starter has settled the configuration (it awaits them itself before).
    while (!Configuration::isConfigurationChecked()) {
        OSH_sleep(100);
    }
    static AliveReceiverTask aliveReceiver;
    OSH_start();
    const int signal = OSH_waitTerminationSignal();
    std::printf("Program ended by signal %d\n", signal);
    if (Can* net = CanNetTable::installed() != nullptr ? CanNetTable::installed()->find(0) : nullptr) {
        net->disconnect();
    }
    OSH_endProgram(0);
}
