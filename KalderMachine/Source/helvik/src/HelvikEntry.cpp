#include "helvik/HelvikEntry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Base/config/BaseConfigurationSet.h"
#include "Base/init/CommandLineCheck.h"
#include "Base/process/BaseProcessMap.h"
#include "HelvikBase/DisplayMasterRole.h"
#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikBase/SimConf.h"
#include "HelvikBase/SimulatorConfigurations.h"
#include "HelvikBase/SimulatorStartup.h"
#include "Hw/os_shell_instance.h"
#include "Hw/os_shell_parent.h"
#include "Hw/os_shell_system.h"
#include "Hw/os_shell_tasks.h"
#include "KMConfiguration/KMConf.h"
#include "RigCommon/RigCommonProcessNames.h"
#include "ZelBasic/BitMask128.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"
#include "ZelBasic/FileFaults.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "helvik/HelvikRigSteps.h"
#include "helvik/HelvikSettings.h"
#include "helvik/HelvikStartupRaiseBoring.h"
#include "helvik/RequestProtocolSteps.h"

namespace {

constexpr std::uint8_t kHelvikNetMode = 1;

void setMachineTypes(SystemConfiguration& system)
{
    kalder::KMConf* machine = kalder::KMConf::instance();
    SimConf* simulated = SimConf::instance();
    simulated->setMachineType(BitMask128(static_cast<std::uint64_t>(machine->getMachineType())));
    const BitMask128 boomType(static_cast<std::uint64_t>(machine->getIoVariantMask(0)));
    simulated->setBoomOptions(boomType, 0);
    // Boom 1 takes boom 0's type when a second display is configured.
    if (system.isDisplayConfigured(1)) {
        simulated->setBoomOptions(boomType, 1);
    }
}

// The processes App mails on the display it talks to: the base system's and
// the rig's, which this program does not host.
const IfaceProcessMap& appProcesses()
{
    static ProcessMap map;
    static const BaseProcessMap base(map);
    static const RigCommonProcessNames rig(map);
    return map;
}

// A second Helvik in this working folder, or a second net master on the
// bus, ends here, before anything is touched.
void claimHelvikInstance(const HelvikSettings& settings)
{
    const UnitNumber unit(settings.opSim ? 1 : 0);
    const HelvikModuleInfo info(unit);
    const ZelString master = info.getModuleName(DisplayMasterRole::kModule);
    std::string reason;
    if (!OSH_claimInstance("Helvik", info.getMainNetName().c_str(),
                           settings.playsNetMaster() ? master.c_str() : nullptr, reason)) {
        std::fprintf(stderr, "Helvik: %s; this Helvik ends.\n", reason.c_str());
        OSH_endProgram(1);
    }
}

// A file that ends in a line without its line end and without a value
// after its key ("CENTRAL_IOT2") was cut off while it was written; its
// reason, or empty. The reading would take what is left for the rig.
std::string cutOffReason(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    if (got < 0) {
        return std::strerror(errno);
    }
    if (text.empty() || text.back() == '\n') {
        return std::string();
    }
    const std::size_t start = text.rfind('\n') + 1;
    const std::string last = text.substr(start);
    const char* const blanks = " \t\r";
    const std::size_t key = last.find_first_not_of(blanks);
    const std::size_t afterKey = key == std::string::npos ? std::string::npos : last.find_first_of(blanks, key);
    if (afterKey != std::string::npos && last.find_first_not_of(blanks, afterKey) != std::string::npos) {
        return std::string();
    }
    const long line = 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(start), '\n'));
    return "it is cut off in line " + std::to_string(line) + ", whose key " +
           FileFaults::quoted(key == std::string::npos ? std::string() : last.substr(key, afterKey - key)) +
           " has no value, and is left as it is";
}

// The net master cannot run without the system configuration on its disk 1,
// nor on a cut one: it ends through the program's one end, with the claim
// given up.
void checkSystemConfigurationFile()
{
    std::error_code unknown;
    const std::string folder = std::filesystem::current_path(unknown).string() + "/" + simulatorDiskName(false);
    const std::string path = folder + "/SYSCONF.TXT";
    std::string reason;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0) {
        reason = errno == ENOENT ? "there is no such file" : std::strerror(errno);
    } else if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = S_ISDIR(status.st_mode) ? "it is a directory" : "it is no regular file";
    } else {
        reason = cutOffReason(fd);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    if (!reason.empty()) {
        std::fprintf(stderr,
                     "Helvik: cannot read the system configuration %s: %s. The net master reads SYSCONF.TXT "
                     "from its disk 1, the folder %s; this Helvik ends.\n",
                     path.c_str(), reason.c_str(), folder.c_str());
        OSH_endProgram(1);
    }
}

} // namespace

void runHelvik(int argc, char** argv, HelvikRigSteps& rig)
{
    enforceCommandLine(argc, argv, "Helvik", HelvikSettings::usage(), HelvikSettings::options());
    OSH_blockTerminationSignals();
    OSH_endWithParent();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    CommandLineArgumentAccessor::store(argc, argv);
    const HelvikSettings settings = HelvikSettings::parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    claimHelvikInstance(settings);
    if (settings.playsNetMaster()) {
        checkSystemConfigurationFile();
    }
    const bool opSim = settings.opSim;
    initHelvik(nullptr, opSim, nullptr, false);
    // The machine configuration after the base set, as App orders them, so
    // that the configuration frames of either master describe one list.
    kalder::KMConf::instance();
    if (!opSim) {
        startHvkStatusServer(settings);
    }
    rig.registerButtonBitmaps();
    HelvikStartupRaiseBoring startup;
    startup.setNetModes(kHelvikNetMode);
    startup.setOpSimMode(opSim);
    startup.setNetModes(kHelvikNetMode);
    DisplayMasterRole* master = nullptr;
    if (settings.playsNetMaster()) {
        master = new DisplayMasterRole(simulatorConfigurations(), *getModuleInfo(), appProcesses());
        // The starter's task runs from the first OSH_start on.
        OSH_start();
        master->awaitConfigurationSent();
    }
    startSimulation(&startup);
    if (master != nullptr) {
        master->takeHeartbeats();
    }
    setMachineTypes(*simulatorConfigurations().system);
    if (!opSim) {
        startHvkRequestServer(settings);
    }
    rig.createTable();
    rig.createModeObjects(opSim);
    startServices(opSim, 0, nullptr);
    if (!opSim) {
        rig.createModels();
    }
    startTestProcess();
    if (master != nullptr) {
        master->markIoInitialised();
    }
    endOnTerminationSignal();
}
