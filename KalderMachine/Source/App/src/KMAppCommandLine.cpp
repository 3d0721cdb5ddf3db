#include "KMApp/KMAppCommandLine.h"

#include <cstdio>
#include <cstdlib>

#include "Base/BaseModuleInfo.h"
#include "Hw/os_shell_instance.h"

namespace {

// The module number's lowest three bits select the boom module 0 to 3;
// from 256 on the program runs on the remote set of net names.
std::string checkAppModuleNumber(const std::string& value)
{
    long number = 0;
    if (!parseDecimalValue(value, 65535, number)) {
        return "is no module number from 0 to 65535";
    }
    if ((number & 7) > 3) {
        return "selects no boom module: its lowest three bits give " + std::to_string(number & 7) +
               ", and only 0 to 3 are boom modules";
    }
    return std::string();
}

const char kAppSettings[] =
    "Settings:\n"
    "  The options may also stand in options.txt in the application folder App1\n"
    "  (the command line wins). The working folder holds the program's disks: App1\n"
    "  (the string tables ENG_TBL.TXT and SWE_TBL.TXT, quoraddress.txt), App1/Slot1\n"
    "  (SIGLOGCFG.TXT, ID.XML), and the NV-RAM file. The system configuration comes\n"
    "  from the net master (Helvik) on the bus, once, within its first 15 s.\n"
    "  One App runs per module number on a bus and per working folder.\n"
    "Environment:\n"
    "  TREVO_NAMESPACE   the simulated CAN bus to join (shared with Helvik)\n"
    "  PELLAN_NAMESPACE  the simulated serial lines\n";

// An option the other programs take too, under App's form and name.
ProgramOption appShared(ProgramOption option, ProgramOptionForm form, const char* name)
{
    option.form = form;
    option.name = name;
    return option;
}

} // namespace

const std::vector<ProgramOption>& kmAppOptions()
{
#define KM_APP_OPTION(form, name, value, check, description)                                                           \
    {ProgramOptionForm::form, name, value, description, check, false},
#define KM_APP_SHARED_OPTION(form, name, make) appShared(make(), ProgramOptionForm::form, name),
    static const std::vector<ProgramOption> options = {
#include "KMAppOptions.def"
    };
#undef KM_APP_OPTION
#undef KM_APP_SHARED_OPTION
    return options;
}

std::string kmAppUsage()
{
    return formatUsage("App [<module number>] [options]", kmAppOptions(), kAppSettings);
}

void kmAppCheckCommandLine(int argc, char** argv)
{
    enforceCommandLine(argc, argv, "App", kmAppUsage(), kmAppOptions());
}

void kmAppCheckOptionsFile()
{
    // The application folder is named after the module (OshApplicationFolders.h).
    const BaseModuleInfo module(0, nullptr);
    const std::string folder = module.getModuleName(module.getModuleNumber()).c_str();
    enforceOptionsFile("App", folder + "/options.txt", kmAppOptions());
}

void kmAppClaimModule()
{
    // The module the start-up will run as (a boom module, type 0).
    const BaseModuleInfo module(0, nullptr);
    const ZelString name = module.getModuleName(module.getModuleNumber());
    std::string reason;
    if (!OSH_claimInstance("App", module.getMainNetName().c_str(), name.c_str(), reason)) {
        std::fprintf(stderr, "App: %s; this App ends.\n", reason.c_str());
        std::exit(1);
    }
}
