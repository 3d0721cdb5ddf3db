/*
 * Answers which module the program runs as and translates between module numbers, types, indexes,
 * names and CAN net names. The constructor fills the node, key and text maps from the hardware
 * module table, then takes a switch setting and an identity number from the given source or the
 * command line. These choose the set of net names and, through chooseCurrentModule, the current
 * module. Later queries read the maps or walk the table again. Some of them report an unknown
 * value as a failed check, while others quietly answer -1 or the unknown code.
 */
#include "Base/BaseModuleInfo.h"

#include <cstring>

#include "Base/HwModuleTable.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleNumbers.h"

namespace {

constexpr const char* kBaseModuleInfoSource = "BaseModuleInfo";

// The net names: one row per set; column 0 the main net, 1 to 4 the booms,
// 5 to 7 the displays 1 to 3, 8 the CCI.
constexpr int kNetNameColumns = 9;
// m_netNameSet indexes the rows without a check in the getters, so the constructor must keep it
// from 0 to kNetNameSets - 1.
constexpr const char* kNetNames[BaseModuleInfo::kNetNameSets][kNetNameColumns] = {
    {"MAIN/0", "BOOM/0", "BOOM/1", "BOOM/2", "BOOM/3", "net1", "net2", "net3", "CCI/0"},
    {"REM/0", "RBOOM/0", "RBOOM/1", "RBOOM/2", "RBOOM/3", "rnet1", "rnet2", "rnet3", "RCCI/0"},
    {"MAIN_1/0", "BOOM_1/0", "BOOM_1/1", "BOOM_1/2", "BOOM_1/3", "net_1/1", "net_1/2", "net_1/3", "CCI_1/0"},
    {"MAIN_2/0", "BOOM_2/0", "BOOM_2/1", "BOOM_2/2", "BOOM_2/3", "net_2/1", "net_2/2", "net_2/3", "CCI_2/0"},
    {"MAIN_3/0", "BOOM_3/0", "BOOM_3/1", "BOOM_3/2", "BOOM_3/3", "net_3/1", "net_3/2", "net_3/3", "CCI_3/0"},
};

// Identity numbers from here on select the remote set of net names.
constexpr std::uint32_t kRemoteIdentity = 256;
constexpr std::int32_t kRemoteNetNameSet = 1;

// The identity as the program's command line gives it: the module number
// and its module key.
class CommandLineIdentity : public IModuleIdentitySource {
public:
    // The number 257 gives switch setting 1 and identity number 257, which is in the remote range:
    // a boom then becomes module 1 with the remote net names.
    explicit CommandLineIdentity(const char* argumentText) : m_number(parseModuleNumber(argumentText)) {}
    std::uint32_t getSwitchSetting() const override { return m_number & 0xFu; }
    std::uint16_t getIdentityNumber() const override { return m_number; }

private:
    std::uint16_t m_number;
};

// Module number in the low 16 bits, position in the upper 16 bits (so
// position -1 gives a negative key).
std::int32_t designationKey(std::int32_t moduleNumber, std::int32_t position)
{
    // Module 2 at position 1 gives 65538, and at position -1 it gives -65534. The sum is formed
    // unsigned because shifting a negative number or overflowing a signed one is not portable.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(moduleNumber) +
                                     (static_cast<std::uint32_t>(position) << 16));
}

// Finds the record of a module number; an unknown number is a failed check
// reported with the caller's line.
const HwModuleRecord* findHwModuleRecord(std::int32_t moduleNumber, std::int32_t line)
{
    // The record with module number -1 ends the table, so a search for -1, the number when there
    // is no current module, finds nothing and is reported.
    for (const HwModuleRecord* record = getHwModuleTable(); record->moduleNumber != -1; ++record) {
        if (record->moduleNumber == moduleNumber) {
            return record;
        }
    }
    DebugInfo::reportAssertValue(kBaseModuleInfoSource, line, moduleNumber);
    return nullptr;
}

// The first record whose field equals the text; none is a failed check with
// the text.
std::int32_t findNumberByText(const char* HwModuleRecord::*field, const ZelString& text, std::int32_t line)
{
    // Table order decides between records with the same text: the first one wins. The member
    // pointer lets one loop serve both the code and the name search.
    for (const HwModuleRecord* record = getHwModuleTable(); record->moduleNumber != -1; ++record) {
        if (std::strcmp(record->*field, text.c_str()) == 0) {
            return record->moduleNumber;
        }
    }
    DebugInfo::reportAssertFormatted(kBaseModuleInfoSource, line, "%s", text.c_str());
    return -1;
}

// Stores the first length characters of the text, read as a C text, under
// the key (an existing text is replaced).
void storeCut(ZelMapRL<std::int32_t, ZelString>& map, std::int32_t key, const ZelString& text, long length)
{
    map.insert(key, ZelString(text.c_str()).left(length));
}

} // namespace

// The argument text stays valid for the whole delegated constructor, since a temporary lives to
// the end of the full expression. The other constructor must not keep the pointer beyond its own
// run.
BaseModuleInfo::BaseModuleInfo(std::int32_t moduleType, const IModuleIdentitySource* identity)
    : BaseModuleInfo(moduleType, identity, CommandLineArgumentAccessor::getArgumentText().c_str())
{
}

BaseModuleInfo::BaseModuleInfo(std::int32_t moduleType, const IModuleIdentitySource* identity,
                               const char* argumentText)
    : m_hwKeys(kHwKeyCapacity), m_netNameSet(0)
{
    const HwModuleRecord* const table = getHwModuleTable();
    // Both nets carry every module under the same node number.
    for (const HwModuleRecord* record = table; record->moduleNumber != -1; ++record) {
        addNode(0, record->moduleNumber, record->nodeNumber);
        addNode(1, record->moduleNumber, record->nodeNumber);
        BaseModuleHwkey key;
        key.moduleType = record->moduleType;
        key.index = record->index;
        // This map serves both directions: getModuleTypeOf and getModuleIndexOf look up by number,
        // getModuleNumberOf searches by type and index.
        m_hwKeys.insert(record->moduleNumber, key);
    }

    m_firstTextMap.reserve(kDesignationCapacity);
    for (const HwModuleRecord* record = table; record->moduleNumber != -1; ++record) {
        for (int i = 0; i < HW_MODULE_DESIGNATIONS; ++i) {
            // Unknown designations are left out; getFirstMapText answers the same unknown code for
            // a missing key, and findFirstMapKeys does not meet them as entries.
            if (std::strcmp(record->designations[i], HW_MODULE_UNKNOWN_CODE) != 0) {
                setFirstMapText(record->moduleNumber, HW_MODULE_DESIGNATION_POSITIONS[i],
                                ZelString(record->designations[i]));
            }
        }
    }
    m_secondTextMap.reserve(kTypeNameCapacity);
    for (const HwModuleRecord* record = table; record->moduleNumber != -1; ++record) {
        if (std::strcmp(record->className, HW_MODULE_UNKNOWN_CODE) != 0) {
            // The key is the module type, which several records can share; the last record of a
            // type with a known class name decides its text.
            setSecondMapText(record->moduleType, ZelString(record->className));
        }
    }

    const CommandLineIdentity commandLineIdentity(argumentText);
    // A given source replaces the command line for the identity only; the -cannet option below is
    // still read from the argument text.
    const IModuleIdentitySource& source = identity != nullptr ? *identity : commandLineIdentity;
    const std::uint32_t switchSetting = source.getSwitchSetting();
    const std::uint16_t identityNumber = source.getIdentityNumber();

    // An identity number of 256 or more takes the remote set without looking at -cannet. Below
    // that the option is the row itself: -cannet 2 selects the row with "MAIN_1/0". A value
    // outside the rows falls back to row 0.
    if (identityNumber >= kRemoteIdentity) {
        m_netNameSet = kRemoteNetNameSet;
    } else {
        const std::int32_t option = parseCommandLineOption(argumentText, "-cannet");
        m_netNameSet = option >= 1 && option < kNetNameSets ? option : 0;
    }

    chooseCurrentModule(moduleType, switchSetting);
}

BaseModuleInfo::~BaseModuleInfo() = default;

void BaseModuleInfo::chooseCurrentModule(std::int32_t moduleType, std::uint32_t switchSetting)
{
    // Only the low three bits count, so a setting of 9 gives 1.
    const std::int32_t c = static_cast<std::int32_t>(switchSetting & 7u);
    switch (moduleType) {
    case controlunit::kBoomType:
    case controlunit::kDisplayType: {
        const std::int32_t first = moduleType == controlunit::kBoomType ? 0 : controlunit::kFirstDisplayModule;
        // Booms and displays accept 0 to 3. A higher value is reported and the program goes on as
        // the first module of its type, with index 0.
        if (c > 3) {
            DebugInfo::reportAssertValue(kBaseModuleInfoSource, __LINE__, c);
            setModule(moduleType, first, 0);
        } else {
            setModule(moduleType, first + c, c);
        }
        break;
    }
    case controlunit::kCciType:
        setModule(moduleType, controlunit::kCciModule, 0);
        break;
    case controlunit::kSimulatorType:
        // The value 1 selects the panel simulator and every other value the I/O simulator, without
        // a report.
        setModule(moduleType, c == 1 ? controlunit::kPanelSimulatorModule : controlunit::kIoSimulatorModule, 0);
        break;
    default:
        // No current module: the current-module queries answer -1.
        DebugInfo::reportAssertValue(kBaseModuleInfoSource, __LINE__, moduleType);
        setModule(-1, -1, -1);
        break;
    }
}

ZelString BaseModuleInfo::getModuleName(std::int32_t moduleNumber) const
{
    const HwModuleRecord* record = findHwModuleRecord(moduleNumber, __LINE__);
    return ZelString(record != nullptr ? record->alias : HW_MODULE_UNKNOWN_CODE);
}

// An unknown module number gives -1 without a report, unlike the queries that go through
// findHwModuleRecord.
std::int32_t BaseModuleInfo::getModuleIndexOf(std::int32_t moduleNumber) const
{
    const BaseModuleHwkey* key = m_hwKeys.findValue(moduleNumber);
    return key != nullptr ? key->index : -1;
}

std::int32_t BaseModuleInfo::getModuleTypeOf(std::int32_t moduleNumber) const
{
    const BaseModuleHwkey* key = m_hwKeys.findValue(moduleNumber);
    return key != nullptr ? key->moduleType : -1;
}

ZelString BaseModuleInfo::getFirstMapText(std::int32_t moduleNumber, std::int32_t position) const
{
    const ZelString* text = m_firstTextMap.findValue(designationKey(moduleNumber, position));
    return text != nullptr ? *text : ZelString(HW_MODULE_UNKNOWN_CODE);
}

// Displays and the CCI answer 0 whatever their index; the other types answer their own index.
std::int32_t BaseModuleInfo::getModuleIndexOrZero() const
{
    return isModuleType1Or6() ? 0 : getModuleIndex();
}

bool BaseModuleInfo::isModuleType1Or6() const
{
    return controlunit::isDisplayOrCciType(getModuleType());
}

std::int32_t BaseModuleInfo::getModuleNumberOf(std::int32_t moduleType, std::int32_t moduleIndex) const
{
    BaseModuleHwkey key;
    key.moduleType = moduleType;
    // The given index is ignored for the CCI, so a caller may pass any value for it.
    key.index = moduleType == controlunit::kCciType ? 0 : moduleIndex;
    std::int32_t moduleNumber = -1;
    // A pair that is not in the table is reported with two values, first the type and then the
    // index, and gives -1.
    if (!m_hwKeys.findKey(key, moduleNumber)) {
        DebugInfo::reportAssertValue(kBaseModuleInfoSource, __LINE__, moduleType);
        DebugInfo::reportAssertValue(kBaseModuleInfoSource, __LINE__, moduleIndex);
        return -1;
    }
    return moduleNumber;
}

ZelString BaseModuleInfo::getOwnText() const
{
    // With no current module the number is -1, so this reports a failed check and answers the
    // unknown text.
    const HwModuleRecord* record = findHwModuleRecord(getModuleNumber(), __LINE__);
    return ZelString(record != nullptr ? record->description : HW_MODULE_UNKNOWN_TEXT);
}

ZelString BaseModuleInfo::getSecondText(std::int32_t moduleNumber) const
{
    const HwModuleRecord* record = findHwModuleRecord(moduleNumber, __LINE__);
    return ZelString(record != nullptr ? record->code : HW_MODULE_UNKNOWN_CODE);
}

ZelString BaseModuleInfo::getMainNetName() const
{
    return ZelString(kNetNames[m_netNameSet][0]);
}

ZelString BaseModuleInfo::getNetName(std::int32_t moduleNumber) const
{
    // The column stays -1 for a number without a net of its own, such as 5, which is reported
    // before the table is indexed. Module 11 gives column 6, which is "net2" in row 0.
    int column = -1;
    if (moduleNumber >= 0 && moduleNumber <= 3) {
        column = 1 + moduleNumber;
    } else if (moduleNumber == 7) {
        column = 8;
    } else if (moduleNumber >= 10 && moduleNumber <= 12) {
        column = 5 + (moduleNumber - 10);
    }
    if (column < 0) {
        DebugInfo::reportAssertValue(kBaseModuleInfoSource, __LINE__, moduleNumber);
        return ZelString(HW_MODULE_UNKNOWN_TEXT);
    }
    return ZelString(kNetNames[m_netNameSet][column]);
}

ZelString BaseModuleInfo::getCurrentNetName() const
{
    return getNetName(getModuleNumber());
}

std::int32_t BaseModuleInfo::getModuleNumberByName(const ZelString& code) const
{
    return findNumberByText(&HwModuleRecord::code, code, __LINE__);
}

ZelString BaseModuleInfo::getSecondMapText(std::int32_t moduleType) const
{
    const ZelString* text = m_secondTextMap.findValue(moduleType);
    return text != nullptr ? *text : ZelString(HW_MODULE_UNKNOWN_CODE);
}

// Stores at most kTypeNameLength characters and replaces the text the type had.
void BaseModuleInfo::setSecondMapText(std::int32_t moduleType, const ZelString& text)
{
    storeCut(m_secondTextMap, moduleType, text, kTypeNameLength);
}

void BaseModuleInfo::setFirstMapText(std::int32_t moduleNumber, std::int32_t position, const ZelString& text)
{
    storeCut(m_firstTextMap, designationKey(moduleNumber, position), text, kDesignationLength);
}

// Collects the keys of all entries with this designation, after emptying the list. A key holds the
// module number in its low 16 bits and the position above them, as designationKey packs it. The
// result is false when nothing matched.
bool BaseModuleInfo::findFirstMapKeys(const ZelString& text, ZelList<std::int32_t>& keys) const
{
    keys.clear();
    for (long i = 0; i < m_firstTextMap.getCount(); ++i) {
        // Stored texts are cut to kDesignationLength, so the comparison stops there too; otherwise
        // a longer search text would never match its own cut entry.
        if (std::strncmp(m_firstTextMap.getValueAt(i).c_str(), text.c_str(), kDesignationLength) == 0) {
            keys.addTail(m_firstTextMap.getKeyAt(i));
        }
    }
    return !keys.isEmpty();
}

std::int32_t BaseModuleInfo::getModuleNumberBySecondName(const ZelString& name) const
{
    return findNumberByText(&HwModuleRecord::name, name, __LINE__);
}
