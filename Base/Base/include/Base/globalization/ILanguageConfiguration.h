// zel::globalization::ILanguageConfiguration: what is known of every
// display language by its index: 0 English, 1 Swedish, 2 onward the language
// options in the order of the option list.
#ifndef BASE_GLOBALIZATION_ILANGUAGECONFIGURATION_H
#define BASE_GLOBALIZATION_ILANGUAGECONFIGURATION_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelVector.h"

namespace zel::globalization {

// One language: its display name, its index, a picture file (empty for the
// built-in languages) and the picture's number (0 for them).
struct LanguageItem {
    ZelStringUC displayName;
    std::int32_t index = 0;
    ZelString bitmap;
    std::int32_t number = 0;
};

class ILanguageConfiguration {
public:
    virtual ~ILanguageConfiguration();
    // 0 for "LANGUAGE_ENGLISH", 1 for "LANGUAGE_SWEDISH", else the index of
    // the first option whose id is the key; 0 when none is.
    virtual std::int32_t getLanguageIndex(const ZelString& key) const = 0;
    // An index without language is a failed check and answers an empty
    // value.
    virtual const ZelString& getTableFileName(std::int32_t index) const = 0;
    virtual const ZelString& getLanguageKey(std::int32_t index) const = 0;
    virtual const LanguageItem& getLanguageItem(std::int32_t index) const = 0;
    virtual const ZelVector<long>& getDocTags(std::int32_t index) const = 0;
};

} // namespace zel::globalization

#endif
