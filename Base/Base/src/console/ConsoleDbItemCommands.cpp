// The database-item commands of the base console commander: SETDBVALUE and
// GETDBVALUE through the database access handle, SETDBVAR, GETDBVAR and
// SETDBVECTOR through the typed database variables.
//
// A value word must be a whole number of the item's kind: decimal integers
// for long, bool, word and dword (a dword may be negative, taken as its
// two's complement), decimal fractions with an optional exponent for float
// and double, each within the kind's range. Any other word is refused with
// "Error: Bad value (%s)" and nothing is written.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "Base/console/BaseConsoleCommander.h"
#include "Base/console/SecretItems.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/TypedDataBaseVariable.h"
#include "ZelGeneral/database/ValueKind.h"

namespace {

using zel::database::ValueKind;

constexpr const char* kDbItemCommandsSource = "Base\\Base\\Source\\BaseConsoleCommander";

// One value of any numeric kind.
struct ConsoleDbValue {
    std::int32_t asLong = 0;
    std::uint32_t asDWord = 0;
    double asDouble = 0.0;
};

bool dbItemIsDigit(char c) { return c >= '0' && c <= '9'; }

// Leading blanks, a sign, digits and nothing else.
bool dbItemParseWholeInteger(const std::string& text, long long& value)
{
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) {
        return false;
    }
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') {
        ++i;
    }
    if (i >= text.size()) {
        return false;
    }
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!dbItemIsDigit(text[i])) {
            return false;
        }
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > 0xFFFFFFFFLL) {
            return false;
        }
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

// Blanks, a sign, digits with an optional point and fraction, an optional
// exponent, and nothing else.
bool dbItemParseWholeFraction(const std::string& text, double& value)
{
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) {
        return false;
    }
    const std::size_t start = i;
    if (text[i] == '+' || text[i] == '-') {
        ++i;
    }
    std::size_t digits = 0;
    for (; i < text.size() && dbItemIsDigit(text[i]); ++i) {
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && dbItemIsDigit(text[i]); ++i) {
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        for (; i < text.size() && dbItemIsDigit(text[i]); ++i) {
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    if (i != text.size()) {
        return false;
    }
    errno = 0;
    value = std::strtod(text.c_str() + start, nullptr);
    return errno == 0 && std::isfinite(value);
}

// The value word read for the kind; false for a word that is no value of
// the kind (and for the text kinds, whose words are taken as they are).
bool parseValueText(const std::string& text, std::int32_t kind, ConsoleDbValue& value)
{
    long long integer = 0;
    switch (kind) {
    case DB_KIND_LONG:
        if (!dbItemParseWholeInteger(text, integer) || integer < std::numeric_limits<std::int32_t>::min() ||
            integer > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        value.asLong = static_cast<std::int32_t>(integer);
        return true;
    case DB_KIND_BOOL:
        if (!dbItemParseWholeInteger(text, integer)) {
            return false;
        }
        value.asLong = integer != 0 ? 1 : 0;
        return true;
    case DB_KIND_WORD:
        if (!dbItemParseWholeInteger(text, integer) || integer < 0 || integer > 0xFFFF) {
            return false;
        }
        value.asLong = static_cast<std::int32_t>(integer);
        return true;
    case DB_KIND_DWORD:
        if (!dbItemParseWholeInteger(text, integer) || integer < std::numeric_limits<std::int32_t>::min()) {
            return false;
        }
        value.asDWord = static_cast<std::uint32_t>(integer);
        return true;
    case DB_KIND_FLOAT:
        if (!dbItemParseWholeFraction(text, value.asDouble) ||
            std::fabs(value.asDouble) > static_cast<double>(std::numeric_limits<float>::max())) {
            return false;
        }
        value.asDouble = static_cast<double>(static_cast<float>(value.asDouble));
        return true;
    case DB_KIND_DOUBLE:
        return dbItemParseWholeFraction(text, value.asDouble);
    default:
        return false;
    }
}

// The 16-bit text of a value word: "##..." the UTF-8 text after the first
// '#', "#n,n,..." one character per number field, else the UTF-8 text.
ZelStringUC dbItemConsoleTextUC(const std::string& word)
{
    ZelStringUC text;
    if (word.size() >= 2 && word[0] == '#' && word[1] == '#') {
        text.fromUtf8(ZelString(word.c_str() + 1));
    } else if (!word.empty() && word[0] == '#') {
        std::size_t start = 1;
        while (start <= word.size()) {
            std::size_t end = word.find(',', start);
            if (end == std::string::npos) {
                end = word.size();
            }
            const std::string field = word.substr(start, end - start);
            const std::size_t first = field.find_first_not_of(" \t+-");
            if (first != std::string::npos && dbItemIsDigit(field[first])) {
                text.appendChar(static_cast<char16_t>(std::strtol(field.c_str(), nullptr, 0)));
            }
            start = end + 1;
        }
    } else {
        text.fromUtf8(ZelString(word.c_str()));
    }
    return text;
}

std::string dbItemDisplayTextUC(const ZelStringUC& text)
{
    if (text.isAscii()) {
        ZelString latin;
        text.toLatin1(latin);
        return latin.c_str();
    }
    std::string result;
    for (long i = 0; i < text.getLength(); ++i) {
        char digits[8];
        std::snprintf(digits, sizeof digits, i + 1 < text.getLength() ? "%04X," : "%04X",
                      static_cast<unsigned>(text.at(i)));
        result += digits;
    }
    return result;
}

std::string dbItemNumberText(std::int32_t kind, const ConsoleDbValue& value, bool vectorForm)
{
    char text[64];
    switch (kind) {
    case DB_KIND_FLOAT:
        std::snprintf(text, sizeof text, vectorForm ? "%.3lf" : "%.3f", value.asDouble);
        break;
    case DB_KIND_DOUBLE:
        std::snprintf(text, sizeof text, "%.3lf", value.asDouble);
        break;
    case DB_KIND_DWORD:
        std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(value.asDWord));
        break;
    default:
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value.asLong));
        break;
    }
    return text;
}

// "<title> (<name>) = <value>", with "   [<index>]" when asked; a secret
// item's value is masked.
void dbItemPrintValueLine(const char* title, const std::string& name, bool secret, const std::string& value,
                    bool withIndex, std::int32_t index)
{
    const std::string shown = secret ? SecretItems::kMask : value;
    if (withIndex) {
        printText("%s (%s) = %s   [%d]", title, name.c_str(), shown.c_str(), static_cast<int>(index));
    } else {
        printText("%s (%s) = %s", title, name.c_str(), shown.c_str());
    }
}

// The item id of word 1: "#" and a decimal id, or a name of the table.
bool dbItemFindConsoleItem(const std::string& word, bool allowId, std::int32_t& id)
{
    if (allowId && !word.empty() && word[0] == '#') {
        id = static_cast<std::int32_t>(std::strtol(word.c_str() + 1, nullptr, 10));
        return true;
    }
    if (DataBaseTable::instance()->findId(ZelString(word.c_str()), id)) {
        return true;
    }
    printText("Error: Db Item (%s) Not found", word.c_str());
    return false;
}

void dbItemPrintBadValue(const std::string& word) { printText("Error: Bad value (%s)", word.c_str()); }

// The typed variable's value as a console value, and back.
template <class T>
ConsoleDbValue dbItemToConsoleValue(const T& value, std::int32_t kind)
{
    ConsoleDbValue result;
    if (kind == DB_KIND_FLOAT || kind == DB_KIND_DOUBLE) {
        result.asDouble = static_cast<double>(value);
    } else if (kind == DB_KIND_DWORD) {
        result.asDWord = static_cast<std::uint32_t>(value);
    } else {
        result.asLong = static_cast<std::int32_t>(value);
    }
    return result;
}

template <class T>
T dbItemFromConsoleValue(const ConsoleDbValue& value, std::int32_t kind)
{
    if (kind == DB_KIND_FLOAT || kind == DB_KIND_DOUBLE) {
        return static_cast<T>(value.asDouble);
    }
    if (kind == DB_KIND_DWORD) {
        return static_cast<T>(value.asDWord);
    }
    return static_cast<T>(value.asLong);
}

// The item of word 1: false after the usage line (no word) or the item's
// not-found line.
bool dbItemFindNamedItem(const std::string& name, const char* usage, bool allowId, std::int32_t& id)
{
    if (name.empty()) {
        printText("%s", usage);
        return false;
    }
    return dbItemFindConsoleItem(name, allowId, id);
}

// The key of element 0 of the item of word 1 on its own unit; none after
// the lines of dbItemFindNamedItem.
std::optional<DataBaseIdent> dbItemFindOwnKey(const std::string& name, const char* usage, bool allowId)
{
    std::int32_t id = 0;
    if (!dbItemFindNamedItem(name, usage, allowId, id)) {
        return std::nullopt;
    }
    return DataBaseIdent::own(id);
}

// The item of word 1 with the value word 2 of a write command, and the
// item's kind: false after the usage line (no item), the error line (no
// value) or the item's not-found line.
bool dbItemFindItemAndValue(const std::string& name, const std::string& word, const char* usage,
                            const char* missingValue, std::int32_t& id, std::int32_t& kind)
{
    if (name.empty()) {
        printText("%s", usage);
        return false;
    }
    if (word.empty()) {
        printText("%s", missingValue);
        return false;
    }
    if (!dbItemFindConsoleItem(name, false, id)) {
        return false;
    }
    kind = DB_KIND_NONE;
    DataBaseTable::instance()->getItemType(id, kind);
    return true;
}

// Whether the kind is numeric; any other kind, neither numeric nor text, is
// a failed check at the caller's line.
bool dbItemIsNumericKind(std::int32_t kind, int line)
{
    if (zel::database::isNumericKind(kind)) {
        return true;
    }
    DebugInfo::reportAssertValue(kDbItemCommandsSource, line, kind);
    return false;
}

// The element of a numeric kind as a console value (0 when the read
// failed), and the console value written.
bool dbItemReadNumber(ZelDataBase& db, const DataBaseIdent& key, std::int32_t kind, ConsoleDbValue& value)
{
    bool ok = false;
    zel::database::withNumericType(kind, [&](auto type) {
        using T = decltype(type);
        T read{};
        int error = 0;
        ok = ValueKind<T>::read(db, read, key, error);
        value = dbItemToConsoleValue(ok ? read : T{}, kind);
    });
    return ok;
}

void dbItemWriteNumber(ZelDataBase& db, const DataBaseIdent& key, std::int32_t kind, const ConsoleDbValue& value)
{
    zel::database::withNumericType(kind, [&](auto type) {
        using T = decltype(type);
        ValueKind<T>::write(db, dbItemFromConsoleValue<T>(value, kind), key);
    });
}

// A text as the console shows it, and the text of a value word.
std::string dbItemShownText(const ZelString& text) { return text.c_str(); }
std::string dbItemShownText(const ZelStringUC& text) { return dbItemDisplayTextUC(text); }

template <class T>
T dbItemWordText(const std::string& word)
{
    if constexpr (std::is_same<T, ZelStringUC>::value) {
        return dbItemConsoleTextUC(word);
    } else {
        return T(word.c_str());
    }
}

bool dbItemReadText(ZelDataBase& db, const DataBaseIdent& key, std::int32_t kind, std::string& text)
{
    bool ok = false;
    zel::database::withTextType(kind, [&](auto type) {
        using T = decltype(type);
        T value;
        int error = 0;
        ok = ValueKind<T>::read(db, value, key, error);
        text = dbItemShownText(value);
    });
    return ok;
}

void dbItemWriteText(ZelDataBase& db, const DataBaseIdent& key, std::int32_t kind, const std::string& word)
{
    zel::database::withTextType(kind, [&](auto type) {
        using T = decltype(type);
        ValueKind<T>::write(db, dbItemWordText<T>(word), key);
    });
}

// The element of a numeric or text kind as the console shows it; false when
// the read failed (a number then shows 0, a text what was read).
bool dbItemReadShown(ZelDataBase& db, const DataBaseIdent& key, std::int32_t kind, std::string& shown)
{
    if (!zel::database::isNumericKind(kind)) {
        return dbItemReadText(db, key, kind, shown);
    }
    ConsoleDbValue value;
    const bool ok = dbItemReadNumber(db, key, kind, value);
    shown = dbItemNumberText(kind, value, false);
    return ok;
}

// One "Old value", "New value" or "Db value" line of a numeric element;
// vector elements take the vector form.
template <class T>
void dbItemPrintNumberLine(const char* title, const std::string& name, bool secret, std::int32_t kind, const T& value,
                           std::int32_t index, bool vectorElement = false)
{
    dbItemPrintValueLine(title, name, secret, dbItemNumberText(kind, dbItemToConsoleValue(value, kind), vectorElement),
                         true, index);
}

template <class T>
void dbItemPrintVectorLines(const char* title, const std::string& name, bool secret, std::int32_t kind,
                            const ZelVector<T>& values)
{
    for (long i = 0; i < values.getSize(); ++i) {
        dbItemPrintNumberLine(title, name, secret, kind, values[i], static_cast<std::int32_t>(i), true);
    }
}

template <class T>
void dbItemSetVariableText(DataBaseAccess& db, const std::string& name, bool secret, std::int32_t id,
                           std::int32_t unit, std::int32_t index, const std::string& word)
{
    std::unique_ptr<zel::database::DataBaseVariable<T>> variable = zel::database::createVariable<T>(db, id, unit);
    T old;
    if (!variable || variable->get(old, index) != zel::database::DataBaseVariable<T>::kDone) {
        return;
    }
    dbItemPrintValueLine("Old value", name, secret, dbItemShownText(old), false, 0);
    variable->set(dbItemWordText<T>(word), 0, true, false);
    T now = old;
    variable->get(now, 0);
    dbItemPrintValueLine("New value", name, secret, dbItemShownText(now), false, 0);
}

template <class T>
void dbItemGetVariableText(DataBaseAccess& db, const std::string& name, bool secret, std::int32_t id,
                           std::int32_t unit, std::int32_t index)
{
    std::unique_ptr<zel::database::DataBaseVariable<T>> variable = zel::database::createVariable<T>(db, id, unit);
    T text;
    if (variable && variable->get(text, index) == zel::database::DataBaseVariable<T>::kDone) {
        dbItemPrintValueLine("Db value", name, secret, dbItemShownText(text), false, 0);
    }
}

template <class T>
void dbItemSetVariableNumber(DataBaseAccess& db, const std::string& name, bool secret, std::int32_t id,
                       std::int32_t unit, std::int32_t index, std::int32_t kind, const ConsoleDbValue& value)
{
    std::unique_ptr<zel::database::DataBaseVariable<T>> variable = zel::database::createVariable<T>(db, id, unit);
    if (!variable) {
        return;
    }
    T old{};
    if (variable->get(old, index) != zel::database::DataBaseVariable<T>::kDone) {
        return;
    }
    dbItemPrintNumberLine("Old value", name, secret, kind, old, index);
    const T written = dbItemFromConsoleValue<T>(value, kind);
    if (variable->set(written, index, true, false) != zel::database::DataBaseVariable<T>::kDone) {
        printText("Error: Can't set new value");
        return;
    }
    T now = written;
    variable->get(now, index);
    dbItemPrintNumberLine("New value", name, secret, kind, now, index);
}

template <class T>
void dbItemGetVariableNumbers(DataBaseAccess& db, const std::string& name, bool secret, std::int32_t id,
                        std::int32_t unit, std::int32_t first, std::int32_t last, std::int32_t kind)
{
    std::unique_ptr<zel::database::DataBaseVariable<T>> variable = zel::database::createVariable<T>(db, id, unit);
    if (!variable) {
        return;
    }
    for (std::int32_t index = first; index <= last; ++index) {
        T value{};
        if (variable->get(value, index) == zel::database::DataBaseVariable<T>::kDone) {
            dbItemPrintNumberLine("Db value", name, secret, kind, value, index);
        }
    }
}

template <class T>
void dbItemSetVariableVector(DataBaseAccess& db, const std::string& name, bool secret, std::int32_t id,
                       std::int32_t unit, std::int32_t kind, const std::vector<ConsoleDbValue>& values)
{
    std::unique_ptr<zel::database::DataBaseVariable<T>> variable = zel::database::createVariable<T>(db, id, unit);
    if (!variable) {
        return;
    }
    ZelVector<T> old;
    if (variable->getVector(old) != zel::database::DataBaseVariable<T>::kDone) {
        return;
    }
    dbItemPrintVectorLines("Old value", name, secret, kind, old);
    ZelVector<T> written(static_cast<long>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        written[static_cast<long>(i)] = dbItemFromConsoleValue<T>(values[i], kind);
    }
    if (variable->setVector(written, 0, false) != zel::database::DataBaseVariable<T>::kDone) {
        printText("Error: Can't set new value");
        return;
    }
    ZelVector<T> now;
    if (variable->getVector(now) != zel::database::DataBaseVariable<T>::kDone) {
        return;
    }
    dbItemPrintVectorLines("New value", name, secret, kind, now);
}

std::int32_t dbItemUnitOf(const std::string& word, std::int32_t fallback)
{
    return word.empty() ? fallback : static_cast<std::int32_t>(std::strtol(word.c_str(), nullptr, 10));
}

// The unit a variable command names, the own unit of the item when it
// names none.
std::int32_t dbItemUnitOrOwn(const std::string& word, std::int32_t id)
{
    return dbItemUnitOf(word, DataBaseIdent::own(id).unit);
}

} // namespace

void BaseConsoleCommander::setDbValue()
{
    const std::string& name = getString(0);
    const std::optional<DataBaseIdent> found =
        dbItemFindOwnKey(name, "Usage: SETDBVALUE DataBaseIdName NewValue [index]  [HwUnitNo]", false);
    if (!found) {
        return;
    }
    DataBaseAccess db;
    DataBaseIdent key = *found;
    const std::int32_t kind = db.getType(key);
    const std::string& word = getString(1);
    if (word.empty()) {
        printText("Error: To few arguments (2'nd parameter (value) is missing)");
        return;
    }
    const bool withIndex = !getString(2).empty();
    if (withIndex) {
        key.index = dbItemUnitOf(getString(2), 0);
        if (!db.isValid(key)) {
            printText("Error: Stated array index nr. out of bounds!");
            printText("Info: Number of array items on requested DbParam= %d", static_cast<int>(db.getNumberOfItems(key)));
            return;
        }
    }
    key.unit = dbItemUnitOf(getString(3), key.unit);
    const bool secret = SecretItems::isSecretName(name);
    const bool text = zel::database::withTextType(kind, [](auto) {});
    ConsoleDbValue value;
    if (!text) {
        if (!dbItemIsNumericKind(kind, __LINE__)) {
            return;
        }
        if (!parseValueText(word, kind, value)) {
            dbItemPrintBadValue(word);
            return;
        }
    }
    // A text has no index to show.
    const bool shownIndex = withIndex && !text;
    std::string old;
    if (!dbItemReadShown(*db.getDataBase(), key, kind, old)) {
        return;
    }
    dbItemPrintValueLine("Old value", name, secret, old, shownIndex, key.index);
    if (text) {
        dbItemWriteText(*db.getDataBase(), key, kind, word);
    } else {
        dbItemWriteNumber(*db.getDataBase(), key, kind, value);
    }
    std::string now;
    dbItemReadShown(*db.getDataBase(), key, kind, now);
    dbItemPrintValueLine("New value", name, secret, now, shownIndex, key.index);
}

void BaseConsoleCommander::getDbValue()
{
    const std::string& name = getString(0);
    const std::optional<DataBaseIdent> found =
        dbItemFindOwnKey(name, "Usage: GETDBVALUE DataBaseIdName [index]  [HwUnitNo]", true);
    if (!found) {
        return;
    }
    DataBaseAccess db;
    DataBaseIdent key = *found;
    const DataBaseIdent typeKey = key;
    std::int32_t first = 0;
    std::int32_t last = 0;
    const std::string& indexWord = getString(1);
    const bool withIndex = !indexWord.empty();
    if (indexWord == "*") {
        last = db.getNumberOfItems(key) - 1;
    } else if (withIndex) {
        key.index = dbItemUnitOf(indexWord, 0);
        if (db.isValid(key)) {
            first = last = key.index;
        } else {
            printText("Warning: Stated array index nr. out of bounds! Set to zero (0)");
            key.index = 0;
        }
    }
    key.unit = dbItemUnitOf(getString(2), key.unit);
    DataBaseIdent probe = typeKey;
    const std::int32_t kind = db.getType(probe);
    const bool secret = SecretItems::isSecretId(key.id);
    const bool text = zel::database::withTextType(kind, [](auto) {});
    if (!text && !dbItemIsNumericKind(kind, __LINE__)) {
        return;
    }
    // A text is one value, read at the key as given.
    if (text) {
        first = last = key.index;
    }
    for (std::int32_t index = first; index <= last; ++index) {
        key.index = index;
        std::string shown;
        if (dbItemReadShown(*db.getDataBase(), key, kind, shown)) {
            dbItemPrintValueLine("Db value", name, secret, shown, withIndex && !text, index);
        }
    }
}

void BaseConsoleCommander::setDbVar()
{
    const std::string& name = getString(0);
    const std::string& word = getString(1);
    std::int32_t id = 0;
    std::int32_t kind = DB_KIND_NONE;
    if (!dbItemFindItemAndValue(name, word, "Usage: SETDBVAR DataBaseIdName NewValue [index]  [HwUnitNo]",
                                "Error: To few arguments (2'nd parameter (value) is missing)", id, kind)) {
        return;
    }
    const std::int32_t index = dbItemUnitOf(getString(2), 0);
    const std::int32_t unit = dbItemUnitOrOwn(getString(3), id);
    const bool secret = SecretItems::isSecretName(name);
    DataBaseAccess db;
    if (zel::database::withTextType(kind, [&](auto type) {
            dbItemSetVariableText<decltype(type)>(db, name, secret, id, unit, index, word);
        })) {
        return;
    }
    if (!dbItemIsNumericKind(kind, __LINE__)) {
        return;
    }
    ConsoleDbValue value;
    if (!parseValueText(word, kind, value)) {
        dbItemPrintBadValue(word);
        return;
    }
    zel::database::withNumericType(kind, [&](auto type) {
        dbItemSetVariableNumber<decltype(type)>(db, name, secret, id, unit, index, kind, value);
    });
}

void BaseConsoleCommander::getDbVar()
{
    const std::string& name = getString(0);
    std::int32_t id = 0;
    if (!dbItemFindNamedItem(name, "Usage: GETDBVAR DataBaseIdName [index]  [HwUnitNo]", true, id)) {
        return;
    }
    std::int32_t first = 0;
    std::int32_t last = 0;
    const std::string& indexWord = getString(1);
    if (indexWord == "*") {
        std::int32_t count = 0;
        DataBaseTable::instance()->getItemNumberOfItems(id, count);
        last = count - 1;
    } else if (!indexWord.empty()) {
        first = last = dbItemUnitOf(indexWord, 0);
    }
    const std::int32_t unit = dbItemUnitOrOwn(getString(2), id);
    std::int32_t kind = DB_KIND_NONE;
    if (!DataBaseTable::instance()->getItemType(id, kind)) {
        return;
    }
    const bool secret = SecretItems::isSecretId(id);
    DataBaseAccess db;
    if (zel::database::withTextType(
            kind, [&](auto type) { dbItemGetVariableText<decltype(type)>(db, name, secret, id, unit, first); })) {
        return;
    }
    if (!dbItemIsNumericKind(kind, __LINE__)) {
        return;
    }
    zel::database::withNumericType(kind, [&](auto type) {
        dbItemGetVariableNumbers<decltype(type)>(db, name, secret, id, unit, first, last, kind);
    });
}

void BaseConsoleCommander::setDbVector()
{
    const std::string& name = getString(0);
    const std::string& word = getString(1);
    std::int32_t id = 0;
    std::int32_t kind = DB_KIND_NONE;
    if (!dbItemFindItemAndValue(name, word, "Usage: SETDBVECTOR DataBaseIdName NewValue_1,..,NewValue_n [HwUnitNo]",
                                "Error: To few arguments (2'nd parameter (values) are missing)", id, kind)) {
        return;
    }
    std::int32_t count = 0;
    DataBaseTable::instance()->getItemNumberOfItems(id, count);
    const std::int32_t unit = dbItemUnitOrOwn(getString(2), id);
    if (!dbItemIsNumericKind(kind, __LINE__)) {
        return;
    }
    std::vector<ConsoleDbValue> values;
    std::size_t start = 0;
    while (static_cast<std::int32_t>(values.size()) < count && start <= word.size()) {
        std::size_t end = word.find(',', start);
        if (end == std::string::npos) {
            end = word.size();
        }
        const std::string field = word.substr(start, end - start);
        start = end + 1;
        if (field.empty()) {
            continue;
        }
        ConsoleDbValue value;
        if (!parseValueText(field, kind, value)) {
            dbItemPrintBadValue(field);
            return;
        }
        values.push_back(value);
    }
    if (static_cast<std::int32_t>(values.size()) < count) {
        printText("Error: To few vector values.");
        return;
    }
    DataBaseAccess db;
    const bool secret = SecretItems::isSecretName(name);
    zel::database::withNumericType(kind, [&](auto type) {
        dbItemSetVariableVector<decltype(type)>(db, name, secret, id, unit, kind, values);
    });
}
