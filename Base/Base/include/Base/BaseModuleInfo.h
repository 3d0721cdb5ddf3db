// BaseModuleInfo: the control program's module information. It answers who
// this program is (its module number, type and index, chosen at start-up
// from the identity source or the command line), what the system knows about
// every module of the hardware module table (names, codes, descriptions,
// hardware keys, CAN node numbers, designations, type names), and which
// simulated CAN nets the program joins.
//
//     BaseModuleInfo info(0, nullptr);   // a boom module; "App 2" is "BOOM 3"
//     info.getModuleNumber();            // 2
//     info.getCurrentNetName();          // "BOOM/2"
//
// One per process (the base registers it; a second one is refused). Nothing
// throws: unknown numbers, codes, names, hardware keys and net-name kinds are
// reported as failed checks (source "BaseModuleInfo") and answer -1, "UNKN"
// or "UNKNOWN". All state is set by the constructor; afterwards every query
// may run on any thread.
#ifndef BASE_BASEMODULEINFO_H
#define BASE_BASEMODULEINFO_H

#include <cstdint>

#include "Base/IModuleIdentitySource.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelBasic/ZelMapRL.h"
#include "ZelBasic/ZelString.h"

// The hardware key of a module: its type and its index within the type.
struct BaseModuleHwkey {
    std::int32_t moduleType = -1;
    std::int32_t index = -1;
    bool operator==(const BaseModuleHwkey& other) const
    {
        return moduleType == other.moduleType && index == other.index;
    }
};

class BaseModuleInfo : public ModuleInfo {
public:
    static constexpr long kHwKeyCapacity = 200;
    static constexpr long kDesignationCapacity = 500;
    static constexpr long kDesignationLength = 7;
    static constexpr long kTypeNameCapacity = 30;
    static constexpr long kTypeNameLength = 7;
    static constexpr std::int32_t kNetNameSets = 5;

    // Builds the module information from the hardware module table and
    // chooses the current module for the module type (0 boom, 1 display,
    // 6 CCI, 7 simulator) from the switch setting, and the set of net names
    // from the identity number and the "-cannet" option of the program's
    // command line. Without an identity source both come from the command
    // line: the identity number is its module number, the switch setting its
    // module key.
    explicit BaseModuleInfo(std::int32_t moduleType, const IModuleIdentitySource* identity = nullptr);
    // The same with the given arguments (the command line after the program
    // name) in place of the program's.
    BaseModuleInfo(std::int32_t moduleType, const IModuleIdentitySource* identity, const char* argumentText);
    ~BaseModuleInfo() override;

    // The alias of the module's record, or "UNKN".
    ZelString getModuleName(std::int32_t moduleNumber) const override;
    // Index and type from the hardware key; -1 when the number is unknown
    // (not reported).
    std::int32_t getModuleIndexOf(std::int32_t moduleNumber) const override;
    std::int32_t getModuleTypeOf(std::int32_t moduleNumber) const override;
    // The designation of the module seen from the position (-1 the main
    // unit, 0 to 3 booms 1 to 4, 7 the CCI), or "UNKN".
    ZelString getFirstMapText(std::int32_t moduleNumber, std::int32_t position) const override;
    // 0 on a display or the CCI, else the current index.
    std::int32_t getModuleIndexOrZero() const override;
    // Whether the current module is a display (type 1) or the CCI (type 6).
    bool isModuleType1Or6() const override;
    // The module number of a hardware key (for type 6 the index does not
    // count): the lowest module number with that key, or -1.
    std::int32_t getModuleNumberOf(std::int32_t moduleType, std::int32_t moduleIndex) const override;
    // The description of the current module, or "UNKNOWN".
    ZelString getOwnText() const override;
    // The code of the module's record, or "UNKN".
    ZelString getSecondText(std::int32_t moduleNumber) const override;
    // The name of the main CAN net in the selected set.
    ZelString getMainNetName() const override;
    // The own net name of a control unit: booms 0 to 3, the CCI 7 and the
    // displays 10 to 12; "UNKNOWN" for any other number.
    ZelString getNetName(std::int32_t moduleNumber) const override;
    ZelString getCurrentNetName() const override;
    // The module number of the first record with that code (whole text,
    // case-sensitive), or -1.
    std::int32_t getModuleNumberByName(const ZelString& code) const override;
    // The type name, or "UNKN".
    ZelString getSecondMapText(std::int32_t moduleType) const override;
    // Stores the first 7 characters of the text as the type name.
    void setSecondMapText(std::int32_t moduleType, const ZelString& text) override;
    // Stores the first 7 characters of the text as the designation of the
    // module seen from the position, under the key number + (position << 16).
    void setFirstMapText(std::int32_t moduleNumber, std::int32_t position, const ZelString& text) override;
    // Empties keys and appends, in ascending key order, the key of every
    // designation whose first 7 characters equal those of the text; true
    // when any. A key holds the module number in its low 16 bits and the
    // position (signed) in its upper 16 bits.
    bool findFirstMapKeys(const ZelString& text, ZelList<std::int32_t>& keys) const override;
    // The module number of the first record with that name (whole text,
    // case-sensitive), or -1.
    std::int32_t getModuleNumberBySecondName(const ZelString& name) const override;

private:
    void chooseCurrentModule(std::int32_t moduleType, std::uint32_t switchSetting);

    ZelMapRL<std::int32_t, BaseModuleHwkey> m_hwKeys;
    std::int32_t m_netNameSet;
};

#endif
