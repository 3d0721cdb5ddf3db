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
    // 4. The text of a key in text list 0 or 1 (null: no text).
    virtual const char* getText(std::int32_t listNo, std::int32_t key) const = 0;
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
    // 15. A text of the machine variant.
    virtual ZelString getMachineVariantText() const = 0;
    // 16. A text of the machine variant by kind ("UNKNOWN" for an unknown
    // kind, with a failed check).
    virtual ZelString getMachineVariantText(std::int32_t kind) const = 0;
    // 17. Operation 16 with the own module number as the kind.
    virtual ZelString getOwnMachineVariantText() const = 0;
    // 18. Module number of a module name; unknown: failed check, -1.
    virtual std::int32_t getModuleNumberByName(const ZelString& name) const = 0;
    // 19. The key of a text (the pointer is compared), -1 when none.
    virtual std::int32_t getKey(std::int32_t listNo, const char* text) const = 0;
    // 20. Copies a text list into a map from key to text; true when the list
    // had an entry.
    virtual bool getEntries(std::int32_t listNo, ZelMap<std::int32_t, const char*>& map) const = 0;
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
