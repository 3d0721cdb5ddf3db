#include "canopen/SdoItemValue.h"

#include <cstring>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace zel::can_open {

namespace {

const char kSdoItemValueSource[] = "SdoItemValue";
constexpr std::int32_t kDoubleBytes = 8;

// The number of elements of a dword item travelling as a vector in size
// bytes; 0, with a failed check at the caller's line, when it does not travel
// so or does not fit.
std::int32_t dwordVectorElements(DataBaseAccess& database, const DataBaseIdent& key, bool withDWordVector,
                                 std::int32_t size, std::int32_t line)
{
    const std::int32_t elements = database.getNumberOfItems(key);
    if (!withDWordVector || elements < 1 || elements * 4 > size) {
        DebugInfo::reportAssertValue(kSdoItemValueSource, line, elements);
        return 0;
    }
    return elements;
}

} // namespace

bool isExpeditedKind(std::int32_t kind)
{
    return kind == DB_KIND_LONG || kind == DB_KIND_FLOAT || kind == DB_KIND_BOOL || kind == DB_KIND_WORD ||
           kind == DB_KIND_DWORD;
}

bool isSegmentedKind(std::int32_t kind, bool withDWordVector)
{
    return kind == DB_KIND_STRING || kind == DB_KIND_STRING_UC || kind == DB_KIND_DOUBLE ||
           (withDWordVector && kind == DB_KIND_DWORD);
}

bool readExpeditedValue(DataBaseAccess& database, const DataBaseIdent& key, std::int32_t kind,
                        unsigned char* bytes, std::int32_t& count)
{
    bool ok = false;
    int error = 0;
    std::memset(bytes, 0, 4);
    switch (kind) {
    case DB_KIND_LONG:
        zel::bytes::store32(bytes, static_cast<std::uint32_t>(database.getLong(key, ok)));
        count = 4;
        return ok;
    case DB_KIND_FLOAT:
        zel::bytes::storeFloat(bytes, database.getFloat(key, ok));
        count = 4;
        return ok;
    case DB_KIND_BOOL:
        zel::bytes::storeBool(bytes, database.getBool(key, ok));
        count = 1;
        return ok;
    case DB_KIND_WORD:
        zel::bytes::store16(bytes, database.getWord(key, ok));
        count = 2;
        return ok;
    case DB_KIND_DWORD: {
        std::uint32_t value = 0;
        ok = database.getDWord(key, value, error);
        zel::bytes::store32(bytes, value);
        count = 4;
        return ok;
    }
    default:
        return false;
    }
}

bool writeExpeditedValue(DataBaseAccess& database, const DataBaseIdent& key, std::int32_t kind,
                         const unsigned char* bytes)
{
    switch (kind) {
    case DB_KIND_LONG:
        database.setLong(key, static_cast<std::int32_t>(zel::bytes::load32(bytes)));
        return true;
    case DB_KIND_FLOAT:
        database.setFloat(key, zel::bytes::loadFloat(bytes));
        return true;
    case DB_KIND_BOOL:
        database.setBool(key, zel::bytes::loadBool(bytes));
        return true;
    case DB_KIND_WORD:
        database.setWord(key, zel::bytes::load16(bytes));
        return true;
    case DB_KIND_DWORD:
        database.setDWord(key, zel::bytes::load32(bytes));
        return true;
    default:
        return false;
    }
}

bool readSegmentedValue(DataBaseAccess& database, const DataBaseIdent& key, std::int32_t kind,
                        bool withDWordVector, unsigned char* buffer, std::int32_t room, std::int32_t& count)
{
    bool ok = false;
    int error = 0;
    count = 0;
    switch (kind) {
    case DB_KIND_STRING: {
        ZelString text;
        database.getString(key, ok, text);
        const std::int32_t length = static_cast<std::int32_t>(text.getLength());
        if (!ok || length + 1 > room) {
            DebugInfo::reportAssertValue(kSdoItemValueSource, __LINE__, length);
            return false;
        }
        std::memcpy(buffer, text.c_str(), static_cast<std::size_t>(length));
        buffer[length] = 0;
        count = length + 1;
        return true;
    }
    case DB_KIND_STRING_UC: {
        ZelStringUC text;
        database.getStringUC(key, ok, text);
        const std::int32_t units = static_cast<std::int32_t>(text.getLength());
        if (!ok || (units + 1) * 2 > room) {
            DebugInfo::reportAssertValue(kSdoItemValueSource, __LINE__, units);
            return false;
        }
        for (std::int32_t i = 0; i < units; ++i) {
            zel::bytes::store16(buffer + 2 * i, static_cast<std::uint16_t>(text[i]));
        }
        zel::bytes::store16(buffer + 2 * units, 0);
        count = (units + 1) * 2;
        return true;
    }
    case DB_KIND_DWORD: {
        const std::int32_t elements = dwordVectorElements(database, key, withDWordVector, room, __LINE__);
        if (elements == 0) {
            return false;
        }
        ZelVector<std::uint32_t> values(elements);
        if (!database.getDWordVector(key, values, error)) {
            return false;
        }
        for (std::int32_t i = 0; i < elements; ++i) {
            zel::bytes::store32(buffer + 4 * i, values[i]);
        }
        count = elements * 4;
        return true;
    }
    case DB_KIND_DOUBLE: {
        double value = 0.0;
        if (room < kDoubleBytes || !database.getDouble(key, value, error)) {
            return false;
        }
        zel::bytes::storeDouble(buffer, value);
        count = kDoubleBytes;
        return true;
    }
    default:
        return false;
    }
}

bool writeSegmentedValue(DataBaseAccess& database, const DataBaseIdent& key, std::int32_t kind,
                         bool withDWordVector, const unsigned char* bytes, std::int32_t size)
{
    switch (kind) {
    case DB_KIND_STRING: {
        ZelString text("");
        for (std::int32_t i = 0; i < size && bytes[i] != 0; ++i) {
            text.appendChar(static_cast<char>(bytes[i]));
        }
        database.setString(key, text);
        return true;
    }
    case DB_KIND_STRING_UC: {
        ZelStringUC text(u"");
        for (std::int32_t i = 0; i + 1 < size; i += 2) {
            const std::uint16_t unit = zel::bytes::load16(bytes + i);
            if (unit == 0) {
                break;
            }
            text.appendChar(static_cast<char16_t>(unit));
        }
        database.setStringUC(key, text);
        return true;
    }
    case DB_KIND_DWORD: {
        const std::int32_t elements = dwordVectorElements(database, key, withDWordVector, size, __LINE__);
        if (elements == 0) {
            return false;
        }
        ZelVector<std::uint32_t> values(elements);
        for (std::int32_t i = 0; i < elements; ++i) {
            values[i] = zel::bytes::load32(bytes + 4 * i);
        }
        database.setDWordVector(key, values, true, true);
        return true;
    }
    case DB_KIND_DOUBLE:
        if (size < kDoubleBytes) {
            DebugInfo::reportAssertValue(kSdoItemValueSource, __LINE__, size);
            return false;
        }
        database.setDouble(key, zel::bytes::loadDouble(bytes));
        return true;
    default:
        return false;
    }
}

} // namespace zel::can_open
