#include "HelvikBase/ControlVariables.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

const char kControlVariablesSource[] = "ControlVariables";
constexpr std::int32_t kDuplicateVariableLine = 42;
constexpr std::int32_t kUnexpectedTypeLine = 177;

} // namespace

ControlVariables* ControlVariables::instance()
{
    return Singleton<ControlVariables>::getInstance();
}

ControlVariables::ControlVariables() : ControlVariables(nullptr) {}

ControlVariables::ControlVariables(zel::hw::IOsShell* osShell)
    : m_file(std::make_unique<ControlVariableFile>(osShell)), m_byId(kCapacity), m_byName(kCapacity), m_restore()
{
    DataBaseTable::instance();
}

void ControlVariables::add(ControlVariable* variable, std::int32_t memoryType)
{
    if (variable == nullptr) {
        return;
    }
    const ZelString name(variable->getName());
    if (m_byName.contains(name)) {
        DebugInfo::reportAssert(kControlVariablesSource, kDuplicateVariableLine);
        return;
    }
    m_byName.insert(name, variable);
    m_byId.insert(variable->getId(), variable);
    DataBaseTable::instance()->addItem(variable->makeItem(memoryType));
    if (memoryType == 0 || memoryType == 2) {
        m_restore.addTail(variable);
    }
    variable->addObserver(m_file.get());
}

bool ControlVariables::find(const ZelString& name, ControlVariable*& variable) const
{
    return m_byName.find(name, variable);
}

bool ControlVariables::getAll(ZelList<ControlVariable*>& list) const
{
    list.clear();
    for (long i = 0; i < m_byName.getCount(); ++i) {
        list.addTail(m_byName.getValueAt(i));
    }
    return !list.isEmpty();
}

void ControlVariables::restoreFromDatabase()
{
    DataBaseAccess db;
    while (!m_restore.isEmpty()) {
        ControlVariable* variable = m_restore.getTail()->value;
        ZelList<ControlVariable*>::Position last = m_restore.getTail();
        m_restore.removeAt(last);
        int error = 0;
        switch (variable->getValueType()) {
        case DB_KIND_LONG: {
            std::int32_t value = 0;
            if (db.getLong(variable->getIdent(), value, error)) {
                variable->setLong(value);
            }
            break;
        }
        case DB_KIND_BOOL: {
            bool value = false;
            if (db.getBool(variable->getIdent(), value, error)) {
                variable->setBool(value);
            }
            break;
        }
        case DB_KIND_DOUBLE: {
            double value = 0.0;
            if (db.getDouble(variable->getIdent(), value, error)) {
                variable->setDouble(value);
            }
            break;
        }
        default:
            DebugInfo::reportAssertFormatted(kControlVariablesSource, kUnexpectedTypeLine, "Unexpected DB item type %i",
                                             static_cast<int>(variable->getValueType()));
            break;
        }
    }
}

void ControlVariables::applyFile()
{
    for (long i = 0; i < m_byName.getCount(); ++i) {
        const ZelString& name = m_byName.getKeyAt(i);
        ControlVariable* variable = m_byName.getValueAt(i);
        switch (variable->getValueType()) {
        case DB_KIND_LONG: {
            std::int32_t value = 0;
            if (m_file->getLong(name, value)) {
                m_file->storeLong(name, value);
                variable->setLong(value);
            }
            break;
        }
        case DB_KIND_BOOL: {
            bool value = false;
            if (m_file->getBool(name, value)) {
                m_file->storeBool(name, value);
                variable->setBool(value);
            }
            break;
        }
        case DB_KIND_DOUBLE: {
            double value = 0.0;
            if (m_file->getDouble(name, value)) {
                m_file->storeDouble(name, value);
                variable->setDouble(value);
            }
            break;
        }
        default:
            break;
        }
    }
}
