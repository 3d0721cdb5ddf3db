// The text form of the database image: export and import of its lines.
#include <cstdint>
#include <cstring>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/Tokenizer.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/database/ZelDataBaseImage.h"

namespace {

// Blanks, tabs and equals signs separate the tokens; CR and LF are taken as
// blanks so that a line read with its line end reads the same.
const char kDelimiters[] = " \t=\r\n";

// The value text of an element of the kind; false for an unknown kind.
bool valueText(const DataBaseValue& value, ZelString& text)
{
    const unsigned char* bytes = value.value;
    switch (value.type) {
    case DB_KIND_LONG:
        text.format("%ld", static_cast<long>(static_cast<std::int32_t>(zel::bytes::load32(bytes))));
        return true;
    case DB_KIND_FLOAT:
        text.format("%E", static_cast<double>(zel::bytes::loadFloat(bytes)));
        return true;
    case DB_KIND_BOOL:
        text = zel::bytes::loadBool(bytes) ? "1" : "0";
        return true;
    case DB_KIND_STRING:
    case DB_KIND_STRING_UC:
        text.format("%08X", static_cast<unsigned int>(zel::bytes::load32(bytes)));
        return true;
    case DB_KIND_WORD:
        text.format("%u", static_cast<unsigned int>(zel::bytes::load16(bytes)));
        return true;
    case DB_KIND_DWORD:
        text.format("%lu", static_cast<unsigned long>(zel::bytes::load32(bytes)));
        return true;
    case DB_KIND_DOUBLE:
        text.format("%E", zel::bytes::loadDouble(bytes));
        return true;
    default:
        return false;
    }
}

// A decimal number with an exponent introduced by E, e, D or d.
bool readDecimal(const ZelString& token, double& number)
{
    ZelString text(token);
    text.replace('D', 'E');
    text.replace('d', 'e');
    return text.toDouble(&number);
}

// Reads the token as an element of the kind into value (kind included);
// false when it cannot be read so.
bool readValue(const ZelString& token, std::int32_t kind, DataBaseValue& value)
{
    value = DataBaseValue();
    value.type = kind;
    unsigned char* bytes = value.value;
    long integer = 0;
    unsigned long word = 0;
    double number = 0.0;
    switch (kind) {
    case DB_KIND_LONG:
        if (!token.toLong(&integer, 0)) {
            return false;
        }
        zel::bytes::store32(bytes, static_cast<std::uint32_t>(integer));
        return true;
    case DB_KIND_BOOL:
        if (!token.toLong(&integer, 0)) {
            return false;
        }
        zel::bytes::storeBool(bytes, integer != 0);
        return true;
    case DB_KIND_WORD:
        if (!token.toLong(&integer, 0)) {
            return false;
        }
        zel::bytes::store16(bytes, static_cast<std::uint16_t>(integer));
        return true;
    case DB_KIND_DWORD:
        if (!token.toULong(&word, 0)) {
            return false;
        }
        zel::bytes::store32(bytes, static_cast<std::uint32_t>(word));
        return true;
    case DB_KIND_STRING:
    case DB_KIND_STRING_UC:
        if (!token.toULong(&word, 16)) {
            return false;
        }
        zel::bytes::store32(bytes, static_cast<std::uint32_t>(word));
        return true;
    case DB_KIND_FLOAT: {
        if (!readDecimal(token, number)) {
            return false;
        }
        const float single = static_cast<float>(number);
        std::memcpy(bytes, &single, sizeof single);
        return true;
    }
    case DB_KIND_DOUBLE:
        if (!readDecimal(token, number)) {
            return false;
        }
        std::memcpy(bytes, &number, sizeof number);
        return true;
    default:
        return false;
    }
}

// An integer token with the automatic base.
bool readInteger(const ZelString& token, std::int32_t& out)
{
    long value = 0;
    if (!token.toLong(&value, 0)) {
        return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

} // namespace

bool ZelDataBaseImage::exportTo(ZelText& out)
{
    long written = 0;
    for (long i = 0; i < m_values.getCount(); ++i) {
        const Key& key = m_values.getKeyAt(i);
        const DataBaseValue& value = m_values.getValueAt(i);
        ZelString name;
        if (!m_pDbTable->getName(key.id, name)) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, key.id);
            continue;
        }
        ZelString text;
        if (!valueText(value, text)) {
            DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%ld, kind %ld", static_cast<long>(key.id),
                                             static_cast<long>(value.type));
            continue;
        }
        ZelString line;
        line.format("%s %ld %ld = %s", name.c_str(), static_cast<long>(key.unit), static_cast<long>(key.index),
                    text.c_str());
        out.writeLine(line, true);
        ++written;
    }
    printHook("ZelDataBaseImage: export number of params = %ld", written);
    return true;
}

bool ZelDataBaseImage::importFrom(ZelText& in)
{
    bool wellFormed = true;
    long lines = 0;
    long params = 0;
    ZelString text;
    while (in.readLine(text, false)) {
        ++lines;
        ZelTokenizer line(kDelimiters, ';');
        line = text;
        ZelString name;
        if (!line.firstToken(name)) {
            continue;
        }
        ZelString unitToken;
        ZelString indexToken;
        ZelString valueToken;
        std::int32_t unit = 0;
        std::int32_t index = 0;
        if (!line.nextToken(unitToken) || !readInteger(unitToken, unit) || !line.nextToken(indexToken) ||
            !readInteger(indexToken, index) || !line.nextToken(valueToken)) {
            printHook("Wrong format in line:%ld", lines);
            wellFormed = false;
            continue;
        }
        std::int32_t id = 0;
        std::int32_t kind = DB_KIND_NONE;
        if (!m_pDbTable->findId(name, id)) {
            continue;
        }
        ++params;
        m_pDbTable->getItemType(id, kind);
        DataBaseValue value;
        if (!readValue(valueToken, kind, value)) {
            DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s", valueToken.c_str());
            continue;
        }
        DataBaseValue* entry = m_values.findValue(Key{id, unit, index});
        if (entry != nullptr) {
            *entry = value;
        }
    }
    printHook("ZelDataBaseImage: import number of lines = %ld", lines);
    printHook("ZelDataBaseImage: import number of params = %ld", params);
    return wellFormed;
}
