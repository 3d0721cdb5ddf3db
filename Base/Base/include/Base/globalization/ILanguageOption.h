// zel::globalization::ILanguageOption: the additional display languages of
// the installation, beside the two built-in ones, in file order. The first
// call of any operation reads the list (once for the life of the process).
#ifndef BASE_GLOBALIZATION_ILANGUAGEOPTION_H
#define BASE_GLOBALIZATION_ILANGUAGEOPTION_H

#include <cstdint>

#include "Base/globalization/LanguageOptionItem.h"
#include "ZelBasic/ZelList.h"

namespace zel::globalization {

class ILanguageOption {
public:
    virtual std::int32_t getOptionCount() = 0;
    // The list itself, not a copy; it does not change once read.
    virtual const ZelList<LanguageOptionItem>& getOptions() = 0;
    virtual void load() = 0;

protected:
    ~ILanguageOption() = default;
};

} // namespace zel::globalization

#endif
