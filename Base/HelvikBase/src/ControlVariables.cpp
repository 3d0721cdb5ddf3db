#include "HelvikBase/ControlVariables.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

const char kControlVariablesSource[] = "ControlVariables";
constexpr std::int32_t kDuplicateVariableCheck = 42;
constexpr std::int32_t kUnexpectedTypeCheck = 177;

std::string numberText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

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
        DebugInfo::reportAssert(kControlVariablesSource, kDuplicateVariableCheck);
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
            DebugInfo::reportAssertFormatted(kControlVariablesSource, kUnexpectedTypeCheck,
                                             "Unexpected DB item type %i", static_cast<int>(variable->getValueType()));
            break;
        }
    }
}

void ControlVariables::applyFile()
{
    std::vector<std::pair<ControlVariable*, double>> values;
    for (const ControlVariableFile::Entry& entry : m_file->getEntries()) {
        ControlVariable* variable = nullptr;
        const std::string name = ControlVariableFile::quoted(entry.name);
        if (!m_byName.find(entry.name, variable)) {
            m_file->addFault(entry.line, "no control variable is named " + name);
        } else if (variable->getValueType() != entry.kind) {
            m_file->addFault(entry.line, name + " is no <" + ControlVariableFile::kindTag(entry.kind) + "> but a <" +
                                             ControlVariableFile::kindTag(variable->getValueType()) + ">");
        } else if (!(entry.value >= variable->getMinimum() && entry.value <= variable->getMaximum())) {
            m_file->addFault(entry.line, "the value " + numberText(entry.value) + " of " + name + " is outside " +
                                             numberText(variable->getMinimum()) + " to " +
                                             numberText(variable->getMaximum()));
        } else {
            values.emplace_back(variable, entry.value);
        }
    }
    // Said, and the file kept, before the first rewrite.
    m_file->reportFaults();
    for (const auto& [variable, value] : values) {
        const ZelString name(variable->getName());
        switch (variable->getValueType()) {
        case DB_KIND_LONG:
            m_file->storeLong(name, static_cast<std::int32_t>(value));
            variable->setLong(static_cast<std::int32_t>(value));
            break;
        case DB_KIND_BOOL:
            m_file->storeBool(name, value != 0.0);
            variable->setBool(value != 0.0);
            break;
        default:
            m_file->storeDouble(name, value);
            variable->setDouble(value);
            break;
        }
    }
}
