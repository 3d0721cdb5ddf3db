// The excluded-modules file "Exclude.txt" (disk 1): modules that this
// simulator instance must not simulate because real hardware or another
// process serves them. Each useful line holds the net number (0 the
// central net, 1 to 4 the boom nets) and the module's name in the hardware
// module table, separated by blanks or tabs; further words are ignored.
// Lines whose first word is no decimal number, or that have fewer than two
// words, are skipped; blank lines say nothing. A missing file excludes
// nothing.
//
//     zel::ExcludeModules exclude(factory, "Exclude.txt", moduleInfo, units);
//     exclude.apply();      // marks each named module absent on its net
//
// A skipped line, a net outside 0 to 4 and a name that the hardware module
// table does not hold (a file cut in the middle of a name) are faults of
// the file: such a line has no effect, and apply says them in one line
// (FileFaults) once it has read the file.
#ifndef HELVIKBASE_EXCLUDEMODULES_H
#define HELVIKBASE_EXCLUDEMODULES_H

#include <cstdint>
#include <memory>

#include "HelvikBase/SimulatorUnits.h"
#include "Hw/OsShell.h"
#include "ZelBasic/FileFaults.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace zel {

class ExcludeModulesFile {
public:
    // Opens the file of the name on disk 1 for reading; the OS shell (not
    // owned; null: the process-wide one) names the disks.
    ExcludeModulesFile(IZelFileFactory& factory, const char* fileName, zel::hw::IOsShell* osShell = nullptr);
    virtual ~ExcludeModulesFile();
    ExcludeModulesFile(const ExcludeModulesFile&) = delete;
    ExcludeModulesFile& operator=(const ExcludeModulesFile&) = delete;

    // The next useful line; false at the end or when the file is not open.
    bool readEntry(std::int32_t& net, ZelString& moduleName);
    bool isOpen() const { return m_isOpen; }
    // The line of the entry read last.
    long getLineNumber() const { return m_lineNumber; }
    FileFaults& getFaults() { return m_faults; }

private:
    std::shared_ptr<ZelFile> m_file;
    bool m_isOpen;
    long m_lineNumber;
    FileFaults m_faults;
};

class ExcludeModules {
public:
    ExcludeModules(IZelFileFactory& factory, const char* fileName, const zel::IModuleInfo& moduleInfo,
                   ISimulatorUnits& configuration, zel::hw::IOsShell* osShell = nullptr);
    virtual ~ExcludeModules();
    ExcludeModules(const ExcludeModules&) = delete;
    ExcludeModules& operator=(const ExcludeModules&) = delete;

    // Marks every module of the file absent on its net (boom = net - 1, -1
    // the central net).
    void apply();

private:
    ExcludeModulesFile m_file;
    const zel::IModuleInfo& m_moduleInfo;
    ISimulatorUnits& m_configuration;
};

} // namespace zel

#endif
