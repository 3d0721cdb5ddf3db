// zel::globalization::IStringTable and ILanguageTable: the operator texts
// by string id in the selected language, and the choice of that language.
#ifndef BASE_GLOBALIZATION_ISTRINGTABLE_H
#define BASE_GLOBALIZATION_ISTRINGTABLE_H

#include <cstdint>

#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelStringUC.h"

namespace zel::globalization {

// One language's texts by string id.
typedef ZelMap<std::int32_t, ZelStringUC> TextTable;

class IStringTable {
public:
    virtual ~IStringTable();
    // The text of the id in the selected language; a missing id gives
    // "UNDEFINED" ("ODEFINIERAD" in Swedish).
    virtual void getText(std::int32_t id, ZelStringUC& text) = 0;
    // Adds the entries of the language's table file to the table (not
    // emptied first); false, table untouched, when the file cannot be
    // opened.
    virtual bool loadTable(std::int32_t language, TextTable& table) = 0;
    virtual void setCurrentLanguage(std::int32_t language) = 0;
    // 0 when the selection cannot be read.
    virtual std::int32_t getCurrentLanguage() = 0;
};

class ILanguageTable {
public:
    virtual ~ILanguageTable();
    // English and Swedish are selected at once; another language is loaded
    // first and, when its file is missing, English is selected and the
    // answer is false.
    virtual bool selectLanguage(std::int32_t language) = 0;
    virtual std::int32_t getLanguage() = 0;
    virtual std::int32_t getLanguageCount() = 0;
    virtual ZelStringUC getLanguageName(std::int32_t language) = 0;
};

} // namespace zel::globalization

#endif
