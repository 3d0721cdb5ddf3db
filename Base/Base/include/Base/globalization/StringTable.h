// zel::globalization::StringTable: the operator texts of every language,
// read from the 16-bit string table files on the application disk
// ("ENG_TBL.TXT", "SWE_TBL.TXT", the option languages' files). The built-in
// tables are read at construction; an option language each time it is
// selected. The selected language lives in the local item
// LDBI_SELECTED_LANGUAGE. A program without the local items (the control
// program) runs in language 0 and keeps no selection.
//
// A line of a table file is an entry when it holds two double quotes; the
// text lies between them. Its key is the part up to the first quote:
//
//     -1234 "Boom 1"             a signed number (0 when none)
//     STR_TITLE = "Title"        a symbolic name: from "STR" up to the first
//     STR_TITLE="Title"          blank, else up to "="; neither gives id 0
//
// Symbolic names get the ids -60001, -60002, ... in the order they are first
// met, shared by all languages. A later entry of an id replaces the earlier
// one. A table holds at most 1500 ids, and at most 1500 symbolic names are
// given ids; the entries beyond are left out.
//
// A file read is named in one line when it holds no entry (empty, cut to
// nothing) or lines at fault: a last line without its line end or a file
// that ends in half a character (a file cut off: that line is left out), a
// text without its closing quote or an entry beyond the limits
// (FileFaults); those texts show as the fallback "UNDEFINED"
// ("ODEFINIERAD" in language 1).
//
// Any thread may look texts up while another selects an option language:
// the option-language table is refilled and read under the lock
// "StringTable", which also serialises the option selections.
#ifndef BASE_GLOBALIZATION_STRINGTABLE_H
#define BASE_GLOBALIZATION_STRINGTABLE_H

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

#include "Base/globalization/ILanguageConfiguration.h"
#include "Base/globalization/IStringTable.h"
#include "Hw/ZelMutex.h"

class FileFaults;
class ZelDataBase;

namespace zel {
namespace hw {
class IOsShell;
}
namespace globalization {

class StringTable : public IStringTable, public ILanguageTable {
public:
    static constexpr std::int32_t kCapacity = 1500;
    static constexpr std::int32_t kFirstSymbolicId = -60001;
    static constexpr std::int32_t kSelectedLanguageItem = -100102;

    // The program's table over the program's language configuration and
    // database, created on first use.
    static StringTable* instance();

    // Over the languages and the number of them the program offers. None
    // is owned; a null database is the program's, a null OS shell the
    // process-wide one.
    StringTable(const ILanguageConfiguration& languages, std::int32_t languageCount, ZelDataBase* database,
                zel::hw::IOsShell* osShell = nullptr);
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;

    void getText(std::int32_t id, ZelStringUC& text) override;
    bool loadTable(std::int32_t language, TextTable& table) override;
    void setCurrentLanguage(std::int32_t language) override;
    std::int32_t getCurrentLanguage() override;

    bool selectLanguage(std::int32_t language) override;
    std::int32_t getLanguage() override { return getCurrentLanguage(); }
    std::int32_t getLanguageCount() override;
    ZelStringUC getLanguageName(std::int32_t language) override;

    // The entry of one line into the table; false for a line that is no
    // entry or is left out, the fault of such a line (numbered lineNumber)
    // added to the faults when given.
    bool enterLine(const ZelStringUC& line, TextTable& table, FileFaults* faults = nullptr, long lineNumber = 0);
    // The id of a symbolic name, a new one when it is met first; 0 when
    // the names are full.
    std::int32_t symbolicId(const std::string& name);

private:
    // The database holds LDBI_SELECTED_LANGUAGE: a given database always,
    // the program's when its item table has the item (once there, the item
    // stays: a found item is not looked up again).
    bool keepsLanguage() const;

    const ILanguageConfiguration& m_languages;
    ZelDataBase* m_database;
    mutable std::atomic<bool> m_languageItemFound{false};
    zel::hw::IOsShell* m_osShell;
    std::int32_t m_languageCount;
    bool m_englishLoaded = false;
    bool m_swedishLoaded = false;
    ZelMutex m_optionLock;
    TextTable m_optionTable;
    TextTable m_swedishTable;
    TextTable m_englishTable;
    std::map<std::string, std::int32_t> m_names;
    std::int32_t m_nextSymbolicId = kFirstSymbolicId;
};

} // namespace globalization
} // namespace zel

#endif
