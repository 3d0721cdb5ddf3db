// The configuration file SYSCONF.TXT on the application disk, read by the
// configurations of a program: numeric ones of several ranges and one in
// string mode.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unistd.h>

#include "FuzzSupport.h"
#include "MachineConfiguration.h"
#include "Hw/OshApplicationFolders.h"
#include "ZelGeneral/database/Configuration.h"

namespace {

class RigNameConfiguration : public Configuration {
public:
    RigNameConfiguration() : Configuration(7, "SYSCONF.TXT", 1, "RIG_NAME") { addItem(0, "RIG_NAME", 0, 0, 0); }
    bool setString(ZelString value) override
    {
        m_text = value;
        return true;
    }

private:
    ZelString m_text;
};

// The disks are folders below the working directory: the scratch folder.
std::string applicationDisk()
{
    static const std::string disk = [] {
        if (::chdir(fuzz::scratchFolder().c_str()) != 0) {
            return std::string();
        }
        OSH_initDisks("FuzzApp", true);
        return fuzz::scratchFolder() + "/FuzzApp";
    }();
    return disk;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    fuzz::writeScratchFile("FuzzApp/SYSCONF.TXT", data, size);
    if (applicationDisk().empty()) {
        return 0;
    }
    fuzz::MachineConfiguration machine("SYSCONF.TXT");
    RigNameConfiguration rigName;
    Configuration::loadConfigurations();
    return 0;
}
