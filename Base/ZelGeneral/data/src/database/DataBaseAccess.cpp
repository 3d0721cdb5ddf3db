#include "ZelGeneral/database/DataBaseAccess.h"

#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "database/DbValueConversion.h"

DataBaseAccess::DataBaseAccess() : m_pDataBase(GlobalDataBaseFactory::instance()->getDataBase()) {}

DataBaseAccess::DataBaseAccess(ZelDataBase* database)
    : m_pDataBase(database != nullptr ? database : GlobalDataBaseFactory::instance()->getDataBase())
{
}

std::int32_t DataBaseAccess::getLong(const DataBaseIdent& key, bool& ok)
{
    std::int32_t value = 0;
    int error = 0;
    ok = m_pDataBase->getLong(value, key, error);
    return ok ? value : 0;
}

std::uint16_t DataBaseAccess::getWord(const DataBaseIdent& key, bool& ok)
{
    std::uint16_t value = 0;
    int error = 0;
    ok = m_pDataBase->getWord(value, key, error);
    return ok ? value : 0;
}

bool DataBaseAccess::getBool(const DataBaseIdent& key, bool& ok)
{
    bool value = false;
    int error = 0;
    ok = m_pDataBase->getBool(value, key, error);
    return ok && value;
}

float DataBaseAccess::getFloat(const DataBaseIdent& key, bool& ok)
{
    float value = 0.0f;
    int error = 0;
    ok = m_pDataBase->getFloat(value, key, error);
    return ok ? value : 0.0f;
}

ZelString& DataBaseAccess::getString(const DataBaseIdent& key, bool& ok, ZelString& out)
{
    int error = 0;
    ok = m_pDataBase->getString(out, key, error);
    return out;
}

ZelStringUC& DataBaseAccess::getStringUC(const DataBaseIdent& key, bool& ok, ZelStringUC& out)
{
    int error = 0;
    ok = m_pDataBase->getStringUC(out, key, error);
    return out;
}

bool DataBaseAccess::getBool(const DataBaseIdent& key, bool& out, int& error)
{
    return m_pDataBase->getBool(out, key, error);
}

bool DataBaseAccess::getLong(const DataBaseIdent& key, std::int32_t& out, int& error)
{
    return m_pDataBase->getLong(out, key, error);
}

bool DataBaseAccess::getWord(const DataBaseIdent& key, std::uint16_t& out, int& error)
{
    return m_pDataBase->getWord(out, key, error);
}

bool DataBaseAccess::getDWord(const DataBaseIdent& key, std::uint32_t& out, int& error)
{
    return m_pDataBase->getDWord(out, key, error);
}

bool DataBaseAccess::getDouble(const DataBaseIdent& key, double& out, int& error)
{
    return m_pDataBase->getDouble(out, key, error);
}

bool DataBaseAccess::getStringUC(const DataBaseIdent& key, ZelStringUC& out, int& error)
{
    return m_pDataBase->getStringUC(out, key, error);
}

bool DataBaseAccess::getLongVector(const DataBaseIdent& key, ZelVector<std::int32_t>& out)
{
    int error = 0;
    return m_pDataBase->getLongVector(out, key, error);
}

bool DataBaseAccess::getDWordVector(const DataBaseIdent& key, ZelVector<std::uint32_t>& out, int& error)
{
    return m_pDataBase->getDWordVector(out, key, error);
}

void DataBaseAccess::setLong(const DataBaseIdent& key, std::int32_t value) { m_pDataBase->setLong(value, key); }

void DataBaseAccess::setBool(const DataBaseIdent& key, bool value) { m_pDataBase->setBool(value, key); }

void DataBaseAccess::setWord(const DataBaseIdent& key, std::uint16_t value) { m_pDataBase->setWord(value, key); }

void DataBaseAccess::setDWord(const DataBaseIdent& key, std::uint32_t value) { m_pDataBase->setDWord(value, key); }

void DataBaseAccess::setFloat(const DataBaseIdent& key, const double& value)
{
    m_pDataBase->setFloat(zel::database::toFloat(value), key);
}

void DataBaseAccess::setDouble(const DataBaseIdent& key, const double& value) { m_pDataBase->setDouble(value, key); }

void DataBaseAccess::setString(const DataBaseIdent& key, const ZelString& text) { m_pDataBase->setString(text, key); }

void DataBaseAccess::setStringUC(const DataBaseIdent& key, const ZelStringUC& text)
{
    m_pDataBase->setStringUC(text, key);
}

void DataBaseAccess::setLongVector(const DataBaseIdent& key, const ZelVector<std::int32_t>& values, bool checkLimits,
                                   bool propagate)
{
    m_pDataBase->setLongVector(values, key, checkLimits, propagate);
}

void DataBaseAccess::setDWordVector(const DataBaseIdent& key, const ZelVector<std::uint32_t>& values, bool checkLimits,
                                    bool propagate)
{
    m_pDataBase->setDWordVector(values, key, checkLimits, propagate);
}

void DataBaseAccess::subscribe(const DataBaseIdent& key, const ProcessIdent& process, bool always, bool mail)
{
    m_pDataBase->subscribe(process, key, always, mail);
}

void DataBaseAccess::unsubscribe(const DataBaseIdent& key, const ProcessIdent& process, bool mail)
{
    m_pDataBase->unsubscribe(process, key, mail);
}

std::int32_t DataBaseAccess::getType(const DataBaseIdent& key) { return m_pDataBase->getType(key); }

std::int32_t DataBaseAccess::getNumberOfItems(const DataBaseIdent& key) { return m_pDataBase->getNumberOfItems(key); }

bool DataBaseAccess::isValid(const DataBaseIdent& key) { return m_pDataBase->isValid(key); }

void DataBaseAccess::setModuleConnected(HwUnitNo unit, bool connected)
{
    m_pDataBase->setModuleConnected(unit, connected);
}
