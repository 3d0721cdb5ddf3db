#include "ZelGeneral/database/DataBaseTable.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "database/DbValueConversion.h"

namespace {

const char kDataBaseTableSource[] = "Base/ZelGeneral/Source/DataBaseTable";

__attribute__((format(printf, 2, 3))) void appendFormatted(std::string& line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length > 0) {
        const std::size_t at = line.size();
        line.resize(at + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(&line[at], static_cast<std::size_t>(length) + 1, format, args);
        line.resize(at + static_cast<std::size_t>(length));
    }
    va_end(args);
}

std::uint32_t rowCheckSum(const DataBaseTableItem& row)
{
    using zel::database::truncToInt32;
    std::uint32_t sum = static_cast<std::uint32_t>(row.type) + static_cast<std::uint32_t>(row.memType) +
                        static_cast<std::uint32_t>(row.storagePlace) + static_cast<std::uint32_t>(row.id);
    if (row.type == 4) {
        std::int64_t units = static_cast<std::int64_t>(truncToInt32(row.maxValue)) + 1;
        if (units > 512) {
            units = 512;
        }
        sum += static_cast<std::uint32_t>((units + 1) / 2);
    } else {
        sum += static_cast<std::uint32_t>(row.numberOfItems);
    }
    if (row.type == 3) {
        const long length = row.defaultText.getLength();
        for (long i = 0; i < length; ++i) {
            sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(row.defaultText[i])));
        }
    } else if (row.type == 4) {
        const long length = row.defaultTextUC.getLength();
        for (long i = 0; i < length; ++i) {
            sum += static_cast<std::uint32_t>(row.defaultTextUC[i]);
        }
    } else {
        for (const double value : row.defaultValues) {
            sum += static_cast<std::uint32_t>(truncToInt32(value));
        }
    }
    sum += static_cast<std::uint32_t>(truncToInt32(row.maxValue));
    sum += static_cast<std::uint32_t>(truncToInt32(row.minValue));
    sum += static_cast<std::uint32_t>(row.configFlags);
    return sum;
}

std::string dumpLine(const DataBaseTableItem& row)
{
    std::string line;
    appendFormatted(line, "%ld\t%s\t%ld\t%ld\t%ld\t%ld\t%lf\t%lf\t%ld\t", static_cast<long>(row.id), row.name.c_str(),
                    static_cast<long>(row.type), static_cast<long>(row.memType), static_cast<long>(row.storagePlace),
                    static_cast<long>(row.numberOfItems), row.minValue, row.maxValue,
                    static_cast<long>(row.configFlags));
    if (row.type == 3) {
        appendFormatted(line, "%lu\t[", static_cast<unsigned long>(static_cast<std::uint32_t>(row.accessControl)));
        line += row.defaultText.c_str();
        line += "]\t";
    } else if (row.type == 4) {
        ZelString text;
        row.defaultTextUC.toLatin1(text);
        line += "[";
        line += text.c_str();
        line += "]\t";
    } else {
        line += "[\t";
        for (const double value : row.defaultValues) {
            appendFormatted(line, "%lf\t", value);
        }
        line += "]";
    }
    return line;
}

} // namespace

DataBaseTable* DataBaseTable::instance() { return Singleton<DataBaseTable>::getInstance(); }

DataBaseTable::DataBaseTable(zel::hw::IOsShell* osShell) : m_osShell(osShell) {}

const DataBaseTableItem* DataBaseTable::find(std::int32_t id) const
{
    for (const DataBaseTableItem& row : m_items) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

template <class Field, class Out>
bool DataBaseTable::readField(std::int32_t id, Field DataBaseTableItem::*field, Out& out,
                              std::int32_t missingLine) const
{
    const DataBaseTableItem* row = find(id);
    if (row == nullptr) {
        if (missingLine != 0) {
            DebugInfo::reportAssertValue(kDataBaseTableSource, missingLine, id);
        }
        return false;
    }
    out = row->*field;
    return true;
}

bool DataBaseTable::getMinValue(const std::int32_t& id, double& value)
{
    return readField(id, &DataBaseTableItem::minValue, value, 505);
}

bool DataBaseTable::getMaxValue(const std::int32_t& id, double& value)
{
    return readField(id, &DataBaseTableItem::maxValue, value, 523);
}

bool DataBaseTable::serialize(ZelText& stream, bool store)
{
    printHook("DataBaseTableItem::getMaxSerializeSize : %ld\n",
              static_cast<long>(DataBaseTableItem::getMaxSerializeSize()));
    std::int32_t count = getItemCount();
    if (store) {
        ZelObject::serialize(&count, stream, true);
        for (DataBaseTableItem& row : m_items) {
            row.serialize(stream, true);
        }
        return true;
    }
    if (ZelObject::serialize(&count, stream, false) == 0) {
        DebugInfo::reportAssert(kDataBaseTableSource, __LINE__);
        return false;
    }
    m_items.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        DataBaseTableItem row;
        if (row.serialize(stream, false) == 0) {
            DebugInfo::reportAssertValue(kDataBaseTableSource, __LINE__, i);
            return false;
        }
        m_items.addTail(row);
    }
    return true;
}

bool DataBaseTable::dump(ZelText& out)
{
    ZelString header;
    header.format("%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t[\t%s\t]", "id", "name", "type", "memType", "storagePlace",
                  "numberOfItems", "minValue", "maxValue", "configFlags", "accessControl", "defaultValues");
    out.writeLine(header, true);
    for (const DataBaseTableItem& row : m_items) {
        out.writeLine(dumpLine(row).c_str(), true);
    }
    return true;
}

void DataBaseTable::dumpToFile()
{
    const ZelFileInfo info(FILE_TYPE_DISK, DISK_SLOT1, ZelString("DbTable.txt"), FORMAT_STANDARD,
                           FSH_isUpperCaseNames(), m_osShell);
    ZelDiskFile file(info, std::make_shared<IDisk>(nullptr, m_osShell));
    if (file.open(ZelText::TextWrite)) {
        dump(file);
        file.close();
    }
}

bool DataBaseTable::getItemType(const std::int32_t& id, std::int32_t& type)
{
    return readField(id, &DataBaseTableItem::type, type);
}

std::int32_t DataBaseTable::getCheckSum()
{
    std::uint32_t sum = 0;
    for (const DataBaseTableItem& row : m_items) {
        sum += rowCheckSum(row);
    }
    return static_cast<std::int32_t>(sum);
}

std::int32_t DataBaseTable::getItemCount() { return static_cast<std::int32_t>(m_items.count()); }

std::int32_t DataBaseTable::getNvElementCount()
{
    std::int32_t count = 0;
    for (const DataBaseTableItem& row : m_items) {
        if (row.memType == 0) {
            count += row.numberOfItems;
        }
    }
    return count;
}

bool DataBaseTable::findId(const ZelString& name, std::int32_t& id)
{
    for (const DataBaseTableItem& row : m_items) {
        if (row.name == name) {
            id = row.id;
            return true;
        }
    }
    return false;
}

bool DataBaseTable::getName(const std::int32_t& id, ZelString& name)
{
    return readField(id, &DataBaseTableItem::name, name);
}

void DataBaseTable::addItem(const DataBaseTableItem& row)
{
    if (row.id == -1) {
        DebugInfo::reportAssertValue(kDataBaseTableSource, 337, -1);
        return;
    }
    m_items.addTail(row);
    for (const std::int32_t place : m_moduleLocalPlaces) {
        if (place == row.storagePlace) {
            m_moduleLocalIds.addTail(row.id);
            return;
        }
    }
}

bool DataBaseTable::isModuleLocalItem(const DataBaseIdent& key)
{
    for (const std::int32_t id : m_moduleLocalIds) {
        if (id == key.id) {
            return true;
        }
    }
    return false;
}

void DataBaseTable::addModuleLocalPlace(std::int32_t storagePlace) { m_moduleLocalPlaces.addTail(storagePlace); }

bool DataBaseTable::findItem(std::int32_t id, DataBaseTableItem& row) const
{
    const DataBaseTableItem* found = find(id);
    if (found == nullptr) {
        return false;
    }
    row = *found;
    return true;
}

bool DataBaseTable::getItemNumberOfItems(std::int32_t id, std::int32_t& numberOfItems) const
{
    return readField(id, &DataBaseTableItem::numberOfItems, numberOfItems, 675);
}
