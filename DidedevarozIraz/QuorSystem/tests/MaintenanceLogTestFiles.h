// The maintenance log's tests: a fixed serial number and version for the
// log's header, the golden files, the log files on the RAM disk and the
// start of a test program that runs the log process.
#ifndef QUORSYSTEM_TESTS_MAINTENANCELOGTESTFILES_H
#define QUORSYSTEM_TESTS_MAINTENANCELOGTESTFILES_H

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "Base/ILogHeaderSource.h"
#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/QuietShell.h"
#include "QuorSystem/MaintenanceLogProcess.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace mainlogtest {

class SerialSource : public ILogHeaderSource {
public:
    std::int32_t getSerialNoHigh() const override { return 17; }
    std::int32_t getSerialNoLow() const override { return 4711; }
    ZelString& getVersion(std::int32_t, ZelString& text) const override { return text = "1.0"; }
    ZelString& getRevision(std::int32_t, ZelString& text) const override { return text = "1"; }
};

// A golden file of the tests, byte for byte.
inline std::string golden(const char* name)
{
    std::ifstream file(std::string(KALDER_MAINTENANCE_LOG_GOLDEN) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The file's bytes; "missing" when it cannot be read.
inline std::string ramText(const char* name)
{
    ZelRamFile file{ZelString(name)};
    if (!file.open(ZelText::BinaryRead)) {
        return "missing";
    }
    std::string text;
    char c = 0;
    while (file.readChar(c)) {
        text.push_back(c);
    }
    file.close();
    return text;
}

inline void removeRam(const char* name)
{
    ZelRamFile file{ZelString(name)};
    file.remove();
}

// The quiet shell, the test database, the fixed header source, the log
// process's entry in the process map and no log files on the RAM disk.
inline void startMaintenanceLogTest()
{
    rb::test::startQuietShell("QuorSystemTest");
    rb::test::DrillTestDatabase::access();
    static SerialSource serial;
    ILogHeaderSource::install(&serial);
    const std::int32_t moduleType = ModuleInfoProvider::instance()->getModuleInfo()->getModuleType();
    ProcessMap::instance()->add(ProcessMapEntry(rb::MaintenanceLogProcess::kProcessId, moduleType, "MaintLog"));
    removeRam("MainLog1.txt");
    removeRam("MainLog2.txt");
}

} // namespace mainlogtest

#endif
