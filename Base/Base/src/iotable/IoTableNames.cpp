// The connector names of the I/O table and the name, marking and channel
// type look-ups of its points.
#include "Base/iotable/IoTableImpl.h"

#include "Base/iomodules/IoModuleTypes.h"
#include "IoTableChecks.h"
#include "ZelBasic/IModuleInfo.h"
#include "iotable/IoConnectorNames.h"

namespace zel::io {

using detail::checkUnit;
using detail::kWrongUnit;

namespace {

// The module number of a point by the fixed numbering of its family; -1 for
// a channel type or instance outside it.
std::int32_t moduleNumberOfPoint(const IoTableItem& point)
{
    const IoModuleType* family = ioModuleTypeOfChannel(point.m_lChannelType);
    return family != nullptr ? family->moduleNumberOf(point.m_lModuleInstance) : -1;
}

} // namespace

// Fills the map that getConnectorName reads; until this has run, each look-up there gives an empty
// string.
void IoTableImpl::buildConnectorNames()
{
    // The list carries no length: the entry with number -1 ends it, so -1 can't serve as the
    // number of a real connector.
    for (const detail::IoConnectorName* entry = detail::getIoConnectorNames(); entry->number != -1; ++entry) {
        m_connectorNames.insert(entry->number, entry->name);
    }
}

const char* IoTableImpl::getConnectorName(std::int32_t connector)
{
    // An unknown connector gives an empty string and not null, so the result can be turned into a
    // ZelString as getChannelText does.
    const char* name = "";
    return m_connectorNames.find(connector, name) ? name : "";
}

ZelString IoTableImpl::getChannelText(std::int32_t key) { return ZelString(getConnectorName(key)); }

const char* IoTableImpl::getConnectorNameOfPoint(std::int32_t tableId, HwUnitNo unit)
{
    const IoTableItem* point = firstPointOnUnit(tableId, unit, __LINE__);
    return point != nullptr ? getConnectorName(point->m_lConnector) : "";
}

// Resolves the ident to a table id and then takes the same path as a call by table id. An ident
// that can't be resolved gives an empty string.
const char* IoTableImpl::getConnectorNameByIdent(DataBaseIdent ident)
{
    std::int32_t tableId = 0;
    return tableIdOf(ident, tableId) ? getConnectorNameOfPoint(tableId, ident.unit) : "";
}

const char* IoTableImpl::getMarkingOfPoint(std::int32_t tableId, HwUnitNo unit)
{
    const IoTableItem* point = firstPointOnUnit(tableId, unit, __LINE__);
    return point != nullptr ? point->m_pszMarking : "";
}

const char* IoTableImpl::getMarkingByIdent(DataBaseIdent ident)
{
    std::int32_t tableId = 0;
    return tableIdOf(ident, tableId) ? getMarkingOfPoint(tableId, ident.unit) : "";
}

// Searches m_points from the front, so the first point wins when several share connector and
// instance. The caller hands in its own line, so that a failed unit check names the look-up that
// was called and not this helper.
const IoTableItem* IoTableImpl::firstPointAt(std::int32_t connector, std::int32_t moduleInstance,
                                             std::int32_t line)
{
    checkUnit(moduleInstance, kWrongUnit, __FILE__, line);
    for (const IoTableItem* point : m_points) {
        if (point->m_lConnector == connector && point->m_lModuleInstance == moduleInstance) {
            return point;
        }
    }
    return nullptr;
}

const char* IoTableImpl::getMarkingAt(std::int32_t connector, std::int32_t moduleInstance)
{
    const IoTableItem* point = firstPointAt(connector, moduleInstance, __LINE__);
    return point != nullptr ? point->m_pszMarking : "";
}

IoType IoTableImpl::getChannelTypeAt(std::int32_t connector, std::int32_t moduleInstance)
{
    const IoTableItem* point = firstPointAt(connector, moduleInstance, __LINE__);
    return point != nullptr ? static_cast<IoType>(point->m_lChannelType) : IO_TYPE_NONE;
}

// The text is kept in m_moduleName, so the returned pointer holds only until the next call that
// finds a point. Copy the text if it is needed longer.
const char* IoTableImpl::getModuleNameByIdent(DataBaseIdent ident)
{
    std::int32_t tableId = 0;
    if (!tableIdOf(ident, tableId)) {
        return "";
    }
    const IoTableItem* point = firstPointOnUnit(tableId, ident.unit, __LINE__);
    if (point == nullptr) {
        return "";
    }
    // Only net 1 passes its unit on: unit 2 gives index 2 there, but -1 on any other net.
    const std::int32_t unitIndex = point->m_lNet == 1 ? ident.unit : -1;
    m_moduleName = m_pModuleInfo->getFirstMapText(moduleNumberOfPoint(*point),
                                                  unitIndex);
    return m_moduleName.c_str();
}

} // namespace zel::io
