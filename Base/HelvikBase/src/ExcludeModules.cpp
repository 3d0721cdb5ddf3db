/*
 * Reads lines made of a net number and a module name and marks those modules as not present in the
 * simulated configuration. readEntry delivers one well-formed line per call and notes a fault for
 * each malformed one it passes; apply adds names the module table lacks to the same list. Faults
 * are printed as one summary at the end, so a bad line does not stop the good ones. Text after the
 * second word of a line is ignored.
 */
#include "HelvikBase/ExcludeModules.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <string>

#include "Base/HwModuleTable.h"
#include "Hw/file_shell.h"
#include "ZelBasic/FileFaults.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace {

constexpr int kExcludeModulesReadMode = 1;
// Net 0 is the central net, 1 to 4 the boom nets.
constexpr std::int32_t kExcludeModulesLastNet = 4;
const char kSeparators[] = " \t\r\n";

// The next word of the line from the position on; false when none is left.
bool nextWord(const ZelString& line, long& position, ZelString& word)
{
    const char* text = line.c_str();
    const long length = line.getLength();
    // The length test must come first: strchr also finds the terminating zero of kSeparators, so
    // the end of the text would count as a separator and the loop would run on past it.
    while (position < length && std::strchr(kSeparators, text[position]) != nullptr) {
        ++position;
    }
    if (position >= length) {
        return false;
    }
    const long start = position;
    while (position < length && std::strchr(kSeparators, text[position]) == nullptr) {
        ++position;
    }
    // The position now stands behind the word, ready for the next call. In " 1  ABC" the first
    // call gives "1" and leaves 2, the second skips to 4 and gives "ABC".
    word = line.mid(start, position - start);
    return true;
}

bool isDecimal(const ZelString& word, std::int32_t& value)
{
    const char* text = word.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    // Rejects a word without digits, one with a rest such as "3a", and a number outside 32 bits.
    // value is written only on success.
    if (end == text || *end != '\0' || errno == ERANGE || number < INT32_MIN || number > INT32_MAX) {
        return false;
    }
    value = static_cast<std::int32_t>(number);
    return true;
}

// The hardware module table holds a module of the name.
bool isModuleName(const ZelString& name)
{
    // The table ends with a record whose module number is -1.
    for (const HwModuleRecord* record = getHwModuleTable(); record->moduleNumber != -1; ++record) {
        if (std::strcmp(record->name, name.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

namespace zel {

ExcludeModulesFile::ExcludeModulesFile(IZelFileFactory& factory, const char* fileName, zel::hw::IOsShell* osShell)
    : m_file(factory.create(ZelFileInfo(FILE_TYPE_DISK, DISK_APPLICATION, ZelString(fileName), FORMAT_STANDARD,
                                        FSH_isUpperCaseNames(), osShell))),
      m_isOpen(m_file != nullptr && m_file->open(kExcludeModulesReadMode)), m_lineNumber(0), m_faults(fileName)
{
}

ExcludeModulesFile::~ExcludeModulesFile()
{
    if (m_isOpen) {
        m_file->close();
    }
}

bool ExcludeModulesFile::readEntry(std::int32_t& net, ZelString& moduleName)
{
    // A file that could not be opened reads like an empty one: no entry and no fault.
    if (!m_isOpen) {
        return false;
    }
    ZelString line;
    while (m_file->readLine(line, false)) {
        // Blank lines count too, so a reported number is the line's place in the file, starting at
        // 1.
        ++m_lineNumber;
        long position = 0;
        ZelString first;
        ZelString second;
        std::int32_t number = 0;
        if (!nextWord(line, position, first)) {
            continue;
        }
        if (!isDecimal(first, number)) {
            m_faults.add(m_lineNumber, FileFaults::quoted(first.c_str()) + " is no net number");
            continue;
        }
        if (!nextWord(line, position, second)) {
            m_faults.add(m_lineNumber, "net " + std::to_string(number) + " is followed by no module name");
            continue;
        }
        // Tested after the name, so "9" alone is reported for its missing name and "9 X" for its
        // net.
        if (number < 0 || number > kExcludeModulesLastNet) {
            m_faults.add(m_lineNumber, "net " + std::to_string(number) + " is not 0 to " +
                                           std::to_string(kExcludeModulesLastNet));
            continue;
        }
        // The caller's variables are written only for a well-formed line.
        net = number;
        moduleName = second;
        return true;
    }
    return false;
}

ExcludeModules::ExcludeModules(IZelFileFactory& factory, const char* fileName, const zel::IModuleInfo& moduleInfo,
                               ISimulatorUnits& configuration, zel::hw::IOsShell* osShell)
    : m_file(factory, fileName, osShell), m_moduleInfo(moduleInfo), m_configuration(configuration)
{
}

ExcludeModules::~ExcludeModules() = default;

void ExcludeModules::apply()
{
    std::int32_t net = 0;
    ZelString name;
    while (m_file.readEntry(net, name)) {
        if (!isModuleName(name)) {
            m_file.getFaults().add(m_file.getLineNumber(),
                                   "no module is named " + FileFaults::quoted(name.c_str()));
            continue;
        }
        const std::int32_t moduleNumber = m_moduleInfo.getModuleNumberBySecondName(name);
        // The name is known to the table by now, so -1 means that this configuration's module info
        // does not list it. Such a line is passed over without a fault.
        if (moduleNumber != -1) {
            // The file counts nets from 0, the configuration from -1: central net 0 becomes -1 and
            // boom net 4 becomes 3.
            m_configuration.setModulePresent(moduleNumber, net - 1, false);
        }
    }
    const FileFaults& faults = m_file.getFaults();
    if (faults.any()) {
        printHook("%s: %s nothing\n", faults.summary().c_str(),
                  faults.count() > 1 ? "the lines at fault exclude" : "the line excludes");
    }
}

} // namespace zel
