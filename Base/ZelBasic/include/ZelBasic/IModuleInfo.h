// zel::IModuleInfo: what a node answers about itself and about
// the known modules. Declared here, at the bottom of the framework, because
// the module-information provider (ModuleInfoProvider.h) holds
// it; ModuleInfo and the programs' module informations
// implement it. 25 abstract operations.
#ifndef ZELBASIC_IMODULEINFO_H
#define ZELBASIC_IMODULEINFO_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"

namespace zel {

class IModuleInfo {
public:
    // 1. Name of a module, given its module number.
    virtual ZelString getModuleName(std::int32_t moduleNumber) const = 0;
    // 2. The own module type.
    virtual std::int32_t getModuleType() const = 0;
    // 3. The own module's index within its type.
    virtual std::int32_t getModuleIndex() const = 0;
    // 4. CAN node number of a module on net 0 or 1 (0 when unknown).
    virtual std::int32_t getNodeNumber(std::int32_t net, std::int32_t moduleNumber) const = 0;
    // 5. The own module number.
    virtual std::int32_t getModuleNumber() const = 0;
    // 6. Index within its type of a module number, -1 when unknown.
    virtual std::int32_t getModuleIndexOf(std::int32_t moduleNumber) const = 0;
    // 7. Text of the first text map under a key made from two numbers.
    virtual ZelString getFirstMapText(std::int32_t first, std::int32_t second) const = 0;
    // 8. The own module index, but 0 for module types 1 and 6.
    virtual std::int32_t getModuleIndexOrZero() const = 0;
    // 9. Whether the own module type is 1 or 6.
    virtual bool isModuleType1Or6() const = 0;
    // 10. The second text of the own module.
    virtual ZelString getOwnSecondText() const = 0;
    // 11. Module number of a module type and index within the type.
    virtual std::int32_t getModuleNumberOf(std::int32_t moduleType, std::int32_t moduleIndex) const = 0;
    // 12. Module type of a module number, -1 when unknown.
    virtual std::int32_t getModuleTypeOf(std::int32_t moduleNumber) const = 0;
    // 13. A text of the own module.
    virtual ZelString getOwnText() const = 0;
    // 14. A second text of a module, given its module number.
    virtual ZelString getSecondText(std::int32_t moduleNumber) const = 0;
    // 15. Name of the main CAN net (net 0) on the simulated bus.
    virtual ZelString getMainNetName() const = 0;
    // 16. Name of the own CAN net of a control-unit module ("UNKNOWN" for
    // another module, with a failed check).
    virtual ZelString getNetName(std::int32_t moduleNumber) const = 0;
    // 17. Operation 16 for the own module number: the name of net 1.
    virtual ZelString getCurrentNetName() const = 0;
    // 18. Module number of a module name; unknown: failed check, -1.
    virtual std::int32_t getModuleNumberByName(const ZelString& name) const = 0;
    // 19. Module number of a CAN node on net 0 or 1, -1 when none.
    virtual std::int32_t getModuleNumberByNode(std::int32_t net, std::int32_t nodeNumber) const = 0;
    // 20. Fills a map from module number to node number for net 0 or 1;
    // true when the net has a node.
    virtual bool getNodeNumbers(std::int32_t net, ZelMap<std::int32_t, std::int32_t>& map) const = 0;
    // 21. Text of the second text map under a key.
    virtual ZelString getSecondMapText(std::int32_t key) const = 0;
    // 22. Sets the text of the second text map under a key.
    virtual void setSecondMapText(std::int32_t key, const ZelString& text) = 0;
    // 23. Sets the text of the first text map under a key made from two
    // numbers.
    virtual void setFirstMapText(std::int32_t first, std::int32_t second, const ZelString& text) = 0;
    // 24. Appends every key of the first text map whose text equals the
    // given one; true when any.
    virtual bool findFirstMapKeys(const ZelString& text, ZelList<std::int32_t>& keys) const = 0;
    // 25. Module number of a module's second name; unknown: failed check, -1.
    virtual std::int32_t getModuleNumberBySecondName(const ZelString& name) const = 0;

    virtual ~IModuleInfo();
};

} // namespace zel

#endif
