// The excluded-modules file "Exclude.txt" on the application disk, applied
// to the simulator's units as the simulator starts: each entry naming a
// module of the table marks it absent on its net.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "HelvikBase/ExcludeModules.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"

namespace {

class ExcludeFiles : public IZelFileFactory {
public:
    explicit ExcludeFiles(helviktest::TestDisks& disks) : m_disks(disks) {}
    std::shared_ptr<ZelFile> create(const ZelFileInfo& info) override
    {
        return std::make_shared<ZelDiskFile>(info, std::make_shared<IDisk>(nullptr, &m_disks));
    }

private:
    helviktest::TestDisks& m_disks;
};

struct ExcludeRig {
    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::TestDisks disks;
    ExcludeFiles files{disks};
};

ExcludeRig& excludeRig()
{
    static ExcludeRig* rig = new ExcludeRig;
    return *rig;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    ExcludeRig& rig = excludeRig();
    rig.disks.write(1, "EXCLUDE.TXT", std::string(reinterpret_cast<const char*>(data), size));
    helviktest::TestUnits units;
    zel::ExcludeModules exclude(rig.files, "Exclude.txt", rig.moduleInfo.info, units, &rig.disks);
    exclude.apply();
    return 0;
}
