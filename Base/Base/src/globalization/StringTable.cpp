/*
 * Delivers the program's texts by id in the selected language. The English and Swedish tables are
 * loaded once by the constructor, while a single further table takes the optional language that
 * selectLanguage loads. Each line of a table file passes through enterLine, which gives a symbolic
 * name the same id in every language. The number of the selected language is kept in the database
 * and read again for each text. The lock guards the optional table, since that one can change
 * while texts are fetched.
 */
#include "Base/globalization/StringTable.h"

#include <fstream>
#include <mutex>
#include <string>

#include "Base/globalization/LanguageConfigurationImpl.h"
#include "Base/globalization/LanguageOptionImpl.h"
#include "Hw/file_shell.h"
#include "ZelBasic/FileFaults.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/file/ZelFileUC.h"

namespace zel {
namespace globalization {

IStringTable::~IStringTable() = default;
ILanguageTable::~ILanguageTable() = default;

namespace {

const DataBaseIdent& selectedLanguageKey()
{
    // Created on first use, so it does not depend on the order in which static objects of
    // different files are constructed.
    static const DataBaseIdent key = DataBaseIdent::own(StringTable::kSelectedLanguageItem);
    return key;
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// The signed decimal number at the start of the text, 0 when there is none.
std::int32_t leadingNumber(const std::u16string& text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::int64_t value = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        value = value * 10 + (text[i] - u'0');
        // Limited after each digit, so a long row of digits cannot overflow the 64-bit value. The
        // limit is one above the largest positive result, which lets -2147483648 through;
        // "99999999999" ends as 2147483647 through the check further down.
        if (value > 0x80000000LL) {
            value = 0x80000000LL;
        }
        ++i;
    }
    if (negative) {
        value = -value;
    }
    if (value > 0x7FFFFFFFLL) {
        value = 0x7FFFFFFFLL;
    }
    return static_cast<std::int32_t>(value);
}

// The fault of a table file whose last line has no line end, or, in 16-bit
// text (the mark FF FE first), that ends in half a character: it was cut
// off while it was written. Empty for a file that ends as a written one
// does (or is empty).
std::string cutOffFault(const std::string& nativePath)
{
    // Opened at the end, so the read position gives the size in bytes. A file that cannot be
    // opened counts as empty and gives no fault.
    std::ifstream file(nativePath, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    if (size <= 0) {
        return std::string();
    }
    char start[2] = {};
    file.seekg(0);
    file.read(start, size >= 2 ? 2 : 1);
    const bool wide = size >= 2 && start[0] == '\xFF' && start[1] == '\xFE';
    if (wide && size % 2 != 0) {
        return "the file is cut off in this line, in the middle of a character";
    }
    char end[2] = {};
    const std::streamoff endBytes = wide ? 2 : 1;
    file.seekg(size - endBytes);
    file.read(end, endBytes);
    // After the mark FF FE the low byte comes first, so a line end is 0A 00 in 16-bit text and a
    // single 0A otherwise.
    const bool ended = file && end[0] == '\n' && (!wide || end[1] == '\0');
    return ended ? std::string() : "the file is cut off in this line";
}

} // namespace

StringTable* StringTable::instance()
{
    static StringTable* const s_table = [] {
        // Static because the table keeps a reference to the configuration for as long as it lives.
        static LanguageConfigurationImpl languages(programLanguageOptions());
        return new StringTable(languages, languages.getLanguageCount(), nullptr);
    }();
    return s_table;
}

StringTable::StringTable(const ILanguageConfiguration& languages, std::int32_t languageCount, ZelDataBase* database,
                         zel::hw::IOsShell* osShell)
    : m_languages(languages),
      m_database(database),
      m_osShell(osShell),
      m_languageCount(languageCount),
      m_optionLock("StringTable"),
      m_optionTable(kCapacity),
      m_swedishTable(kCapacity),
      m_englishTable(kCapacity)
{
    // The indexes are those of the built-in languages, 0 for English and 1 for Swedish. When a
    // file cannot be opened the flag stays false, and getText answers with the word for a missing
    // text.
    m_englishLoaded = loadTable(0, m_englishTable);
    m_swedishLoaded = loadTable(1, m_swedishTable);
}

// The ids are handed out downwards, one per new name, and a known name gets its old id back. This
// is what lets STR_OK in the English and in the Swedish file meet under one id. A return of 0
// means that all kCapacity names are taken.
std::int32_t StringTable::symbolicId(const std::string& name)
{
    auto found = m_names.find(name);
    if (found != m_names.end()) {
        return found->second;
    }
    if (static_cast<std::int32_t>(m_names.size()) >= kCapacity) {
        return 0;
    }
    const std::int32_t id = m_nextSymbolicId--;
    m_names.emplace(name, id);
    return id;
}

// Enters one line such as 12 = "Stop", which puts Stop under id 12. The text runs from the first
// quote to the second; there is no escape for a quote, and whatever follows is ignored. Returns
// true only when a text was entered.
bool StringTable::enterLine(const ZelStringUC& line, TextTable& table, FileFaults* faults, long lineNumber)
{
    const auto fault = [faults, lineNumber](const std::string& what) {
        if (faults != nullptr) {
            faults->add(lineNumber, what);
        }
    };
    const std::u16string text(line.c_str(), static_cast<std::size_t>(line.getLength()));
    const std::size_t q1 = text.find(u'"');
    // A line without a quote, such as a blank one, carries no text and is skipped without a fault.
    if (q1 == std::u16string::npos) {
        return false;
    }
    const std::size_t q2 = text.find(u'"', q1 + 1);
    if (q2 == std::u16string::npos) {
        fault("the text has no closing quote");
        return false;
    }
    const std::u16string key = text.substr(0, q1 + 1);
    std::int32_t id = 0;
    const std::size_t str = key.find(u"STR");
    if (str != std::u16string::npos) {
        std::size_t end = str;
        while (end < key.size() && !isBlank(key[end])) {
            ++end;
        }
        // No blank follows the name, as in STR_OK="Yes", so the equals sign ends it. In STR_OK =
        // "Yes" the blank has already done so.
        if (end == key.size()) {
            end = key.find(u'=', str);
        }
        if (end != std::u16string::npos) {
            ZelString name;
            ZelStringUC(key.substr(str, end - str).c_str()).toLatin1(name);
            id = symbolicId(name.c_str());
            if (id == 0) {
                fault("more than " + std::to_string(kCapacity) + " symbolic names, " +
                      FileFaults::quoted(name.c_str()) + " is left out");
                return false;
            }
        }
    } else {
        id = leadingNumber(key);
    }
    // A full table still accepts a line for an id it holds; only a new id is refused.
    if (table.getCount() >= kCapacity && !table.contains(id)) {
        fault("more than " + std::to_string(kCapacity) + " texts, text " + std::to_string(id) + " is left out");
        return false;
    }
    table.insert(id, ZelStringUC(text.substr(q1 + 1, q2 - q1 - 1).c_str()));
    return true;
}

// Returns false only when the language has no file name or the file does not open. An opened file
// counts as loaded even if lines were left out or it held no text at all.
bool StringTable::loadTable(std::int32_t language, TextTable& table)
{
    const ZelString& fileName = m_languages.getTableFileName(language);
    if (fileName.isEmpty()) {
        return false;
    }
    ZelFileInfo info(FILE_TYPE_DISK, DISK_APPLICATION, fileName, FORMAT_UNICODE, FSH_isUpperCaseNames(), m_osShell);
    ZelDiskFileUC file(info, std::make_shared<IDisk>(nullptr, m_osShell));
    if (!file.open(ZelText::TextRead)) {
        return false;
    }
    FileFaults faults(fileName.c_str());
    // Checked before the first line is read, because the loop below has to know whether it may
    // enter the last line.
    const std::string cut = cutOffFault(FSH_getNativePath(info.getFullPath(false).c_str()));
    // A line is entered once the next one is read: a cut-off last line is
    // left out whole.
    ZelStringUC line;
    ZelStringUC next;
    long lineNumber = 0;
    long entries = 0;
    bool more = file.readLine(line, false);
    while (more) {
        ++lineNumber;
        more = file.readLine(next, false);
        if (!more && !cut.empty()) {
            faults.add(lineNumber, cut);
            break;
        }
        entries += enterLine(line, table, &faults, lineNumber) ? 1 : 0;
        line = next;
    }
    file.close();
    // The words printed here are the ones getText shows for a missing text in that language, so
    // both places have to change together.
    if (entries == 0 && !faults.any()) {
        printHook("%s holds no text: its texts show as %s\n", fileName.c_str(), language == 1 ? "ODEFINIERAD" : "UNDEFINED");
    } else if (faults.any()) {
        printHook("%s: %s as %s\n", faults.summary().c_str(),
                  faults.count() > 1 ? "those lines are left out, their texts show" : "the line is left out, its text shows",
                  language == 1 ? "ODEFINIERAD" : "UNDEFINED");
    }
    return true;
}

bool StringTable::keepsLanguage() const
{
    // A database given to the constructor is taken to hold the item. Otherwise the database table
    // is asked until the item is found once; a negative answer is not final, so an item that
    // appears later is noticed. Relaxed order is enough because the flag guards no other data.
    if (m_database != nullptr || m_languageItemFound.load(std::memory_order_relaxed)) {
        return true;
    }
    DataBaseTableItem row;
    const bool found = DataBaseTable::instance()->findItem(kSelectedLanguageItem, row);
    m_languageItemFound.store(found, std::memory_order_relaxed);
    return found;
}

void StringTable::setCurrentLanguage(std::int32_t language)
{
    // Without the database item the choice is dropped, and getCurrentLanguage goes on answering 0,
    // English.
    if (keepsLanguage()) {
        DataBaseAccess(m_database).setLong(selectedLanguageKey(), language);
    }
}

std::int32_t StringTable::getCurrentLanguage()
{
    if (!keepsLanguage()) {
        return 0;
    }
    bool ok = false;
    const std::int32_t language = DataBaseAccess(m_database).getLong(selectedLanguageKey(), ok);
    // A failed read also falls back to English.
    return ok ? language : 0;
}

// The text is always set: to the entry found, or to UNDEFINED, in Swedish ODEFINIERAD. The two
// built-in tables need no lock because nothing here changes them after construction.
void StringTable::getText(std::int32_t id, ZelStringUC& text)
{
    const std::int32_t language = getCurrentLanguage();
    const ZelStringUC* found = nullptr;
    if (language == 0) {
        found = m_englishLoaded ? m_englishTable.findValue(id) : nullptr;
    } else if (language == 1) {
        found = m_swedishLoaded ? m_swedishTable.findValue(id) : nullptr;
    } else {
        std::lock_guard<ZelMutex> lock(m_optionLock);
        found = m_optionTable.findValue(id);
        // Copied while the lock is held, since the entry belongs to a table that selectLanguage
        // may fill at the same time.
        text = found != nullptr ? *found : ZelStringUC(u"UNDEFINED");
        return;
    }
    if (found != nullptr) {
        text = *found;
    } else {
        text = language == 1 ? u"ODEFINIERAD" : u"UNDEFINED";
    }
}

bool StringTable::selectLanguage(std::int32_t language)
{
    // The built-in tables are already in memory, so only the stored number changes. The result is
    // true even if that language's file could not be loaded.
    if (language == 0 || language == 1) {
        setCurrentLanguage(language);
        return true;
    }
    std::lock_guard<ZelMutex> lock(m_optionLock);
    // The texts are loaded before the number is stored, so no reader is sent to the new language
    // before its table is filled. The lock is held while the file is read, and getText waits for
    // it in an optional language.
    if (loadTable(language, m_optionTable)) {
        setCurrentLanguage(language);
        return true;
    }
    // A language whose file cannot be opened leaves the program in English, and false tells the
    // caller so.
    setCurrentLanguage(0);
    return false;
}

std::int32_t StringTable::getLanguageCount()
{
    return m_languageCount;
}

ZelStringUC StringTable::getLanguageName(std::int32_t language)
{
    // With the program's own configuration, an index out of range is reported there and gives the
    // name of an empty item.
    return m_languages.getLanguageItem(language).displayName;
}

} // namespace globalization
} // namespace zel
