// zel::globalization::LanguageOptionItem: one additional display language of
// LANGCONF.TXT: its 16-bit display name, the file of its string table, its
// identifier, an optional bitmap with the resource identifier given to it
// (0 without bitmap) and the optional document tags, a list of numbers.
#ifndef BASE_GLOBALIZATION_LANGUAGEOPTIONITEM_H
#define BASE_GLOBALIZATION_LANGUAGEOPTIONITEM_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelVector.h"

namespace zel::globalization {

class LanguageOptionItem {
public:
    LanguageOptionItem() = default;
    // The document tags are comma-separated decimal numbers; empty tokens
    // are skipped, a token that is not a number is a failed check and
    // leaves its element 0.
    LanguageOptionItem(const ZelString& id, const ZelString& fileName, const ZelStringUC& name,
                       const ZelString& docTags, const ZelString& bitmap, std::int32_t bitmapId);

    ZelStringUC name;
    ZelString fileName;
    ZelString id;
    ZelString bitmap;
    std::int32_t bitmapId = 0;
    ZelVector<long> docTags;
};

} // namespace zel::globalization

#endif
