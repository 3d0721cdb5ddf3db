// The global database: the typed reads and writes of elements, texts and
// vectors.
#include "Base/database/DataBase.h"

#include <algorithm>

#include "ZelBasic/DebugInfo.h"

namespace {

bool getTyped(DbItemImpl& item, std::int32_t& out, std::int32_t index) { return item.getLong(out, index); }
bool getTyped(DbItemImpl& item, float& out, std::int32_t index) { return item.getFloat(out, index); }
bool getTyped(DbItemImpl& item, bool& out, std::int32_t index) { return item.getBool(out, index); }
bool getTyped(DbItemImpl& item, std::uint16_t& out, std::int32_t index) { return item.getWord(out, index); }
bool getTyped(DbItemImpl& item, std::uint32_t& out, std::int32_t index) { return item.getDWord(out, index); }
bool getTyped(DbItemImpl& item, double& out, std::int32_t index) { return item.getDouble(out, index); }

void setTyped(DbItemImpl& item, std::int32_t value, std::int32_t index, bool propagate, bool broadcast)
{
    item.setLong(value, index, propagate, broadcast);
}
void setTyped(DbItemImpl& item, float value, std::int32_t index, bool propagate, bool broadcast)
{
    item.setFloat(value, index, propagate, broadcast);
}
void setTyped(DbItemImpl& item, bool value, std::int32_t index, bool propagate, bool broadcast)
{
    item.setBool(value, index, propagate, broadcast);
}
void setTyped(DbItemImpl& item, std::uint16_t value, std::int32_t index, bool propagate, bool broadcast)
{
    item.setWord(value, index, propagate, broadcast);
}
void setTyped(DbItemImpl& item, std::uint32_t value, std::int32_t index, bool propagate, bool broadcast)
{
    item.setDWord(value, index, propagate, broadcast);
}
void setTyped(DbItemImpl& item, double value, std::int32_t index, bool propagate, bool broadcast)
{
    item.setDouble(value, index, propagate, broadcast);
}

bool getVector(DbItemImpl& item, ZelVector<std::int32_t>& out) { return item.getLongVector(out); }
bool getVector(DbItemImpl& item, ZelVector<float>& out) { return item.getFloatVector(out); }
bool getVector(DbItemImpl& item, ZelVector<bool>& out) { return item.getBoolVector(out); }
bool getVector(DbItemImpl& item, ZelVector<std::uint16_t>& out) { return item.getWordVector(out); }
bool getVector(DbItemImpl& item, ZelVector<std::uint32_t>& out) { return item.getDWordVector(out); }
bool getVector(DbItemImpl& item, ZelVector<double>& out) { return item.getDoubleVector(out); }

void setVector(DbItemImpl& item, ZelVector<std::int32_t>& values, bool checkLimits, bool propagate)
{
    item.setLongVector(values, checkLimits, propagate);
}
void setVector(DbItemImpl& item, ZelVector<float>& values, bool checkLimits, bool propagate)
{
    item.setFloatVector(values, checkLimits, propagate);
}
void setVector(DbItemImpl& item, ZelVector<bool>& values, bool checkLimits, bool propagate)
{
    item.setBoolVector(values, checkLimits, propagate);
}
void setVector(DbItemImpl& item, ZelVector<std::uint16_t>& values, bool checkLimits, bool propagate)
{
    item.setWordVector(values, checkLimits, propagate);
}
void setVector(DbItemImpl& item, ZelVector<std::uint32_t>& values, bool checkLimits, bool propagate)
{
    item.setDWordVector(values, checkLimits, propagate);
}
void setVector(DbItemImpl& item, ZelVector<double>& values, bool checkLimits, bool propagate)
{
    item.setDoubleVector(values, checkLimits, propagate);
}

void reportIdAnd(int line, std::int32_t id, std::int32_t value)
{
    DebugInfo::reportAssertFormatted(__FILE__, line, "%ld, %ld", static_cast<long>(id), static_cast<long>(value));
}

} // namespace

DataBase::DbTableItem* DataBase::elementToWrite(const DataBaseIdent& key, std::int32_t kind)
{
    DbTableItem* record = recordOf(key.id, __LINE__);
    if (record == nullptr) {
        return nullptr;
    }
    if (!indexValid(*record, key.index)) {
        reportIdAnd(__LINE__, key.id, key.index);
        return nullptr;
    }
    if (record->type != kind) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return nullptr;
    }
    if (!mayWrite(*record)) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return nullptr;
    }
    return record;
}

DataBase::DbTableItem* DataBase::textToWrite(const DataBaseIdent& key, std::int32_t kind)
{
    DbTableItem* record = recordOf(key.id, __LINE__);
    if (record == nullptr) {
        return nullptr;
    }
    if (record->type != kind) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return nullptr;
    }
    if (!mayWrite(*record)) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return nullptr;
    }
    return record;
}

DbItemImpl* DataBase::vectorToWrite(const DataBaseIdent& key, std::int32_t kind, long size)
{
    DbTableItem* record = recordOf(key.id, __LINE__);
    if (record == nullptr) {
        return nullptr;
    }
    if (size != record->numberOfItems) {
        reportIdAnd(__LINE__, key.id, static_cast<std::int32_t>(size));
        return nullptr;
    }
    if (record->type != kind) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return nullptr;
    }
    if (!mayWrite(*record)) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return nullptr;
    }
    if (record->mirrored) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return nullptr;
    }
    return getInstance(*record, unitOf(key));
}

int DataBase::elementToRead(const DataBaseIdent& key, std::int32_t kind, DbItemImpl*& instance)
{
    DbTableItem* record = recordOf(key.id, __LINE__);
    if (record == nullptr) {
        return DB_READ_UNKNOWN_ID;
    }
    if (!indexValid(*record, key.index)) {
        reportIdAnd(__LINE__, key.id, key.index);
        return DB_READ_BAD_INDEX;
    }
    if (record->type != kind) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return DB_READ_WRONG_KIND;
    }
    if (!mayRead(*record)) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return DB_READ_NO_ACCESS;
    }
    instance = getInstance(*record, unitOf(key));
    return instance != nullptr ? DB_READ_DONE : DB_READ_NO_INSTANCE;
}

int DataBase::textToRead(const DataBaseIdent& key, std::int32_t kind, DbItemImpl*& instance)
{
    DbTableItem* record = recordOf(key.id, __LINE__);
    if (record == nullptr) {
        return DB_READ_UNKNOWN_ID;
    }
    if (record->type != kind) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return DB_READ_WRONG_KIND;
    }
    if (!mayRead(*record)) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return DB_READ_NO_ACCESS;
    }
    instance = getInstance(*record, unitOf(key));
    return instance != nullptr ? DB_READ_DONE : DB_READ_UNKNOWN_ID;
}

int DataBase::vectorToRead(const DataBaseIdent& key, std::int32_t kind, long size, DbItemImpl*& instance)
{
    DbTableItem* record = recordOf(key.id, __LINE__);
    if (record == nullptr) {
        return DB_READ_BAD_SIZE;
    }
    if (size != record->numberOfItems) {
        reportIdAnd(__LINE__, key.id, static_cast<std::int32_t>(size));
        return DB_READ_BAD_SIZE;
    }
    if (record->type != kind) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return DB_READ_BAD_SIZE;
    }
    if (!mayRead(*record)) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return DB_READ_BAD_SIZE;
    }
    instance = getInstance(*record, unitOf(key));
    if (instance == nullptr) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return DB_READ_BAD_SIZE;
    }
    return DB_READ_DONE;
}

template <class Write>
void DataBase::writeToUnits(DbTableItem& record, const DataBaseIdent& key, Write write)
{
    const HwUnitNo unit = unitOf(key);
    MutexLock lock(m_mutex);
    if (record.mirrored) {
        for (const HwUnitNo each : m_units) {
            DbItemImpl* instance = getInstance(record, each);
            if (instance != nullptr) {
                write(*instance, each == unit, true);
            }
        }
        return;
    }
    DbItemImpl* instance = getInstance(record, unit);
    if (instance != nullptr) {
        write(*instance, true, false);
    }
}

template <class Read>
int DataBase::readWithRetries(DbItemImpl& instance, Read read)
{
    // A negative budget still makes the one attempt that every read needs.
    const std::int32_t attempts = std::max(m_readRetries.load(), 0) + 1;
    for (std::int32_t attempt = 0; attempt < attempts; ++attempt) {
        bool done = false;
        {
            MutexLock lock(m_mutex);
            done = read(instance);
        }
        if (done) {
            return DB_READ_DONE;
        }
        m_services.osShell().OSH_sleep(1);
    }
    disconnectModule(instance.getOwnerModuleNumber());
    return DB_READ_TIMEOUT;
}

template <class T>
bool DataBase::readElement(T& out, const DataBaseIdent& key, std::int32_t kind, int& error, int line)
{
    DbItemImpl* instance = nullptr;
    error = elementToRead(key, kind, instance);
    if (error == DB_READ_DONE) {
        error = readWithRetries(*instance, [&](DbItemImpl& item) { return getTyped(item, out, key.index); });
    }
    if (error != DB_READ_DONE && error != DB_READ_TIMEOUT && error != DB_READ_NO_INSTANCE) {
        DebugInfo::reportAssertValue(__FILE__, line, key.id);
    }
    return error == DB_READ_DONE;
}

template <class T>
void DataBase::writeElement(const T& value, const DataBaseIdent& key, std::int32_t kind, int line)
{
    DbTableItem* record = elementToWrite(key, kind);
    if (record == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, line, key.id);
        return;
    }
    writeToUnits(*record, key, [&](DbItemImpl& item, bool propagate, bool broadcast) {
        setTyped(item, value, key.index, propagate, broadcast);
    });
}

template <class T>
bool DataBase::readVector(ZelVector<T>& out, const DataBaseIdent& key, std::int32_t kind, int& error, int line)
{
    DbItemImpl* instance = nullptr;
    error = vectorToRead(key, kind, out.getSize(), instance);
    if (error != DB_READ_DONE) {
        DebugInfo::reportAssertValue(__FILE__, line, key.id);
        return false;
    }
    error = readWithRetries(*instance, [&](DbItemImpl& item) { return getVector(item, out); });
    return error == DB_READ_DONE;
}

template <class T>
void DataBase::writeVector(const ZelVector<T>& values, const DataBaseIdent& key, std::int32_t kind, bool checkLimits,
                           bool propagate, int line)
{
    DbItemImpl* instance = vectorToWrite(key, kind, values.getSize());
    if (instance == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, line, key.id);
        return;
    }
    ZelVector<T> copy(values);
    MutexLock lock(m_mutex);
    setVector(*instance, copy, checkLimits, propagate);
}

void DataBase::setDWordVector(const ZelVector<std::uint32_t>& values, const DataBaseIdent& key, bool checkLimits,
                              bool propagate)
{
    writeVector(values, key, DB_KIND_DWORD, checkLimits, propagate, __LINE__);
}

void DataBase::setDoubleVector(const ZelVector<double>& values, const DataBaseIdent& key, bool checkLimits,
                               bool propagate)
{
    writeVector(values, key, DB_KIND_DOUBLE, checkLimits, propagate, __LINE__);
}

void DataBase::setLongVector(const ZelVector<std::int32_t>& values, const DataBaseIdent& key, bool checkLimits,
                             bool propagate)
{
    writeVector(values, key, DB_KIND_LONG, checkLimits, propagate, __LINE__);
}

void DataBase::setFloatVector(const ZelVector<float>& values, const DataBaseIdent& key, bool checkLimits,
                              bool propagate)
{
    writeVector(values, key, DB_KIND_FLOAT, checkLimits, propagate, __LINE__);
}

void DataBase::setBoolVector(const ZelVector<bool>& values, const DataBaseIdent& key, bool propagate)
{
    writeVector(values, key, DB_KIND_BOOL, false, propagate, __LINE__);
}

void DataBase::setWordVector(const ZelVector<std::uint16_t>& values, const DataBaseIdent& key, bool checkLimits,
                             bool propagate)
{
    writeVector(values, key, DB_KIND_WORD, checkLimits, propagate, __LINE__);
}

void DataBase::setFloat(float value, const DataBaseIdent& key) { writeElement(value, key, DB_KIND_FLOAT, __LINE__); }

void DataBase::setDWord(std::uint32_t value, const DataBaseIdent& key)
{
    writeElement(value, key, DB_KIND_DWORD, __LINE__);
}

void DataBase::setWord(std::uint16_t value, const DataBaseIdent& key)
{
    writeElement(value, key, DB_KIND_WORD, __LINE__);
}

void DataBase::setDouble(const double& value, const DataBaseIdent& key)
{
    writeElement(value, key, DB_KIND_DOUBLE, __LINE__);
}

void DataBase::setLong(std::int32_t value, const DataBaseIdent& key)
{
    writeElement(value, key, DB_KIND_LONG, __LINE__);
}

void DataBase::setBool(bool value, const DataBaseIdent& key) { writeElement(value, key, DB_KIND_BOOL, __LINE__); }

void DataBase::setString(const ZelString& text, const DataBaseIdent& key)
{
    DbTableItem* record = textToWrite(key, DB_KIND_STRING);
    if (record == nullptr) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return;
    }
    writeToUnits(*record, key, [&](DbItemImpl& item, bool propagate, bool broadcast) {
        item.setString(text, 0, propagate, broadcast);
    });
}

void DataBase::setStringUC(const ZelStringUC& text, const DataBaseIdent& key)
{
    DbTableItem* record = textToWrite(key, DB_KIND_STRING_UC);
    if (record == nullptr) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
        return;
    }
    writeToUnits(*record, key, [&](DbItemImpl& item, bool propagate, bool broadcast) {
        item.setStringUC(text, 0, propagate, broadcast);
    });
}

bool DataBase::getDoubleVector(ZelVector<double>& out, const DataBaseIdent& key, int& error)
{
    return readVector(out, key, DB_KIND_DOUBLE, error, __LINE__);
}

bool DataBase::getDWordVector(ZelVector<std::uint32_t>& out, const DataBaseIdent& key, int& error)
{
    return readVector(out, key, DB_KIND_DWORD, error, __LINE__);
}

bool DataBase::getLongVector(ZelVector<std::int32_t>& out, const DataBaseIdent& key, int& error)
{
    return readVector(out, key, DB_KIND_LONG, error, __LINE__);
}

bool DataBase::getFloatVector(ZelVector<float>& out, const DataBaseIdent& key, int& error)
{
    return readVector(out, key, DB_KIND_FLOAT, error, __LINE__);
}

bool DataBase::getBoolVector(ZelVector<bool>& out, const DataBaseIdent& key, int& error)
{
    return readVector(out, key, DB_KIND_BOOL, error, __LINE__);
}

bool DataBase::getWordVector(ZelVector<std::uint16_t>& out, const DataBaseIdent& key, int& error)
{
    return readVector(out, key, DB_KIND_WORD, error, __LINE__);
}

bool DataBase::getDWord(std::uint32_t& out, const DataBaseIdent& key, int& error)
{
    return readElement(out, key, DB_KIND_DWORD, error, __LINE__);
}

bool DataBase::getFloat(float& out, const DataBaseIdent& key, int& error)
{
    return readElement(out, key, DB_KIND_FLOAT, error, __LINE__);
}

bool DataBase::getWord(std::uint16_t& out, const DataBaseIdent& key, int& error)
{
    return readElement(out, key, DB_KIND_WORD, error, __LINE__);
}

bool DataBase::getDouble(double& out, const DataBaseIdent& key, int& error)
{
    return readElement(out, key, DB_KIND_DOUBLE, error, __LINE__);
}

bool DataBase::getLong(std::int32_t& out, const DataBaseIdent& key, int& error)
{
    return readElement(out, key, DB_KIND_LONG, error, __LINE__);
}

bool DataBase::getBool(bool& out, const DataBaseIdent& key, int& error)
{
    return readElement(out, key, DB_KIND_BOOL, error, __LINE__);
}

bool DataBase::getString(ZelString& out, const DataBaseIdent& key, int& error)
{
    DbItemImpl* instance = nullptr;
    error = textToRead(key, DB_KIND_STRING, instance);
    if (error == DB_READ_DONE) {
        std::int32_t position = 0;
        error = readWithRetries(*instance, [&](DbItemImpl& item) { return item.getString(out, position); });
    }
    if (error != DB_READ_DONE && error != DB_READ_UNKNOWN_ID) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
    }
    return error == DB_READ_DONE;
}

bool DataBase::getStringUC(ZelStringUC& out, const DataBaseIdent& key, int& error)
{
    DbItemImpl* instance = nullptr;
    error = textToRead(key, DB_KIND_STRING_UC, instance);
    if (error == DB_READ_DONE) {
        std::int32_t position = 0;
        error = readWithRetries(*instance, [&](DbItemImpl& item) { return item.getStringUC(out, position); });
    }
    if (error != DB_READ_DONE && error != DB_READ_UNKNOWN_ID) {
        ZEL_REPORT_ASSERT_VALUE(key.id);
    }
    return error == DB_READ_DONE;
}
