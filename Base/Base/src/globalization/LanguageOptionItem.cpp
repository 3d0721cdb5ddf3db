/*
 * Holds the data of one optional language; the constructor copies the fields and turns the
 * comma-separated tag text into a list of numbers.
 */
#include "Base/globalization/LanguageOptionItem.h"

#include <vector>

#include "ZelBasic/DebugInfo.h"

namespace zel::globalization {

LanguageOptionItem::LanguageOptionItem(const ZelString& optionId, const ZelString& optionFileName,
                                       const ZelStringUC& optionName, const ZelString& tags,
                                       const ZelString& optionBitmap, std::int32_t optionBitmapId)
    : name(optionName), fileName(optionFileName), id(optionId), bitmap(optionBitmap), bitmapId(optionBitmapId)
{
    std::vector<ZelString> tokens;
    ZelString token;
    const char* text = tags.c_str();
    for (const char* p = text;; ++p) {
        // The closing zero ends a token just as a comma does, so the last tag is not lost. Empty
        // tokens are skipped: "12,,7" gives two tags, 12 and 7.
        if (*p == ',' || *p == '\0') {
            if (!token.isEmpty()) {
                tokens.push_back(token);
            }
            token.clear();
            if (*p == '\0') {
                break;
            }
        } else {
            token.appendChar(*p);
        }
    }
    docTags.setSize(static_cast<long>(tokens.size()));
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        long value = 0;
        // A token that is no decimal number is reported and kept as 0, so the other tags keep
        // their places: "12,x,7" becomes 12, 0, 7.
        if (!tokens[i].toLong(&value, 10)) {
            DebugInfo::reportAssertFormatted("Base\\Base\\Source\\globalization\\LanguageOptionItem", 62, "%s",
                                             tokens[i].c_str());
            value = 0;
        }
        docTags[static_cast<long>(i)] = value;
    }
}

} // namespace zel::globalization
