// zel::hw::System: the process-wide facade (ISystem) over the program's
// module information, the IModuleInfo installed in ModuleInfoProvider. Each
// operation answers what the installed information answers, its "not
// known" answers included (-1 for numbers, an empty text for names); the
// facade adds no checks and keeps no state.
//
//     const std::int32_t own = zel::hw::getSystem()->getCurrentModuleNumber();
//
// getSystem makes the one facade on first use under the singleton mutex.
#ifndef ZELGENERAL_HW_SYSTEM_H
#define ZELGENERAL_HW_SYSTEM_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"

namespace zel::hw {

class ISystem {
public:
    virtual ~ISystem() = default;

    virtual std::int32_t getModuleNumber(std::int32_t moduleType, std::int32_t moduleIndex) const = 0;
    virtual std::int32_t getModuleType(std::int32_t moduleNumber) const = 0;
    virtual std::int32_t getModuleIndex(std::int32_t moduleNumber) const = 0;
    virtual std::int32_t getCurrentModuleType() const = 0;
    virtual std::int32_t getCurrentModuleIndex() const = 0;
    virtual std::int32_t getCurrentModuleNumber() const = 0;
    // Always false.
    virtual bool isSimulated() const = 0;
    // The name set of the kind of module (the main net's name).
    virtual ZelString getMainNetName() const = 0;
    // The own module's name within that set.
    virtual ZelString getCurrentNetName() const = 0;
    // Texts of the own module's row of the module table.
    virtual ZelString getOwnText() const = 0;
    virtual ZelString getOwnSecondText() const = 0;
    // The second text of a module's row.
    virtual ZelString getSecondText(std::int32_t moduleNumber) const = 0;
    // Texts stored under a pair of numbers.
    virtual ZelString getFirstMapText(std::int32_t first, std::int32_t second) const = 0;
    virtual void setFirstMapText(std::int32_t first, std::int32_t second, const ZelString& text) = 0;
    // Fills the list with the keys whose pair text equals the text; true when
    // there is any.
    virtual bool findFirstMapKeys(const ZelString& text, ZelList<std::int32_t>& keys) const = 0;
    // Texts stored under one number.
    virtual ZelString getSecondMapText(std::int32_t key) const = 0;
    virtual void setSecondMapText(std::int32_t key, const ZelString& text) = 0;
};

ISystem* getSystem();

} // namespace zel::hw

#endif
