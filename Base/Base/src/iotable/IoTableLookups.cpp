// The point, record, link, option and attribute look-ups of the I/O table
// and its item index.
#include "Base/iotable/IoTableImpl.h"

#include "Base/iomodules/IoModuleTypes.h"
#include "IoTableChecks.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::io {

using detail::checkUnit;
using detail::kNoParent;
using detail::kWrongUnit;

namespace {

// The record an entry of a record list holds: the list keeps records or
// owns them through pointers.
template <class T>
const T& heldRecord(const T& entry)
{
    return entry;
}

// For a pointer entry both overloads fit, and the compiler picks this one as the more specialised.
// The same loops can thus walk lists of records and lists of pointers.
template <class T>
const T& heldRecord(T* entry)
{
    return *entry;
}

// The record of a table id; out untouched when none.
template <class Records, class T>
bool findRecord(const Records& list, std::int32_t tableId, T& out)
{
    for (const auto& entry : list) {
        const T& item = heldRecord(entry);
        // The first record with the id wins; a later one with the same id is never reached.
        if (item.m_lTableId == tableId) {
            // The caller receives a copy, so changing it does not alter the table.
            out = item;
            return true;
        }
    }
    return false;
}

template <class Records, class Owner>
void indexRecords(ZelMapRL<IoTableImpl::DataBaseIdWithIndex, std::int32_t>& index, const Records& list,
                  std::int32_t Owner::*itemId)
{
    // Owner is deduced apart from the list's element type, so the member pointer may also name a
    // member that the record inherits from a base class.
    for (const auto& entry : list) {
        const auto& item = heldRecord(entry);
        // The key pairs the item with the qualifier, so one database item can lead to different
        // table ids for different indexes.
        index.insert(IoTableImpl::DataBaseIdWithIndex{item.*itemId, item.m_lQualifier}, item.m_lTableId);
    }
}

} // namespace

bool IoTableImpl::isAtChannel(const IoTableItem& point, IoType type, std::int32_t connector,
                              const IoSignalParent& parent)
{
    // Compares the address of a channel only; whether the point exists on the unit is left to
    // isCandidate().
    return point.m_lChannelType == type && point.m_lNet == parent.net &&
           point.m_lModuleInstance == parent.moduleIndex && point.m_lConnector == connector;
}

bool IoTableImpl::isCandidate(const IoTableItem& point, IoType type, std::int32_t connector,
                              const IoSignalParent& parent)
{
    // The cheap address comparison comes first, and the mask tests run only for points that pass
    // it.
    return isAtChannel(point, type, connector, parent) && isPointOnUnit(point, parent.unit);
}

bool IoTableImpl::findPoint(IoType type, std::int32_t connector, std::int32_t& tableId, IoPointLink*& linkA,
                            IoPointLink*& linkB, const IoSignalParent& parent)
{
    // A unit outside 0 to 6, including the "none" value -1, throws here. getChannelOptions() is
    // the look-up that accepts -1.
    checkUnit(parent.unit, kNoParent, __FILE__, __LINE__);
    const IoTableItem* first = nullptr;
    // The loop goes on after the first hit in order to detect duplicates. The reports do not alter
    // the result: the first match in list order is always returned.
    for (const IoTableItem* point : m_points) {
        if (!isCandidate(*point, type, connector, parent)) {
            continue;
        }
        if (first == nullptr) {
            // On net 1 any second match is reported, with the id of the first. On other nets a
            // further match is reported only if its table id is 0.
            first = point;
        } else if (parent.net == 1) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, first->m_lTableId);
        } else if (point->m_lTableId == 0) {
            DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s", "Multiple table ID matches");
        }
    }
    if (first == nullptr) {
        // The output arguments have not been written at this point.
        return false;
    }
    tableId = first->m_lTableId;
    // These pointers refer to links owned by the stored point, so callers must not delete them or
    // keep them beyond the table's life.
    linkA = first->m_pLinkA;
    linkB = first->m_pLinkB;
    return true;
}

bool IoTableImpl::findTableId(IoType type, std::int32_t connector, std::int32_t& tableId,
                              const IoSignalParent& parent)
{
    IoPointLink* linkA = nullptr;
    IoPointLink* linkB = nullptr;
    return findPoint(type, connector, tableId, linkA, linkB, parent);
}

template <class Records, class T>
bool IoTableImpl::findPoint(IoType type, std::int32_t connector, const IoSignalParent& parent, const Records& records,
                            T& out)
{
    std::int32_t tableId = 0;
    // Works in two steps: the channel gives a table id, and the id gives the record in the list
    // passed in. It fails if either is missing, so a point without a record in that list counts as
    // not found.
    return findTableId(type, connector, tableId, parent) && findRecord(records, tableId, out);
}

bool IoTableImpl::hasPoint(IoType type, std::int32_t connector, const IoSignalParent& parent)
{
    std::int32_t tableId = 0;
    // True means that a point exists there, whether or not a record belongs to it.
    return findTableId(type, connector, tableId, parent);
}

bool IoTableImpl::findOutput(IoType type, std::int32_t connector, OutputDbTableItem& out,
                             const IoSignalParent& parent)
{
    // The list chosen here decides which kind of record is searched; the six similar methods
    // differ only in that list and the record type.
    return findPoint(type, connector, parent, m_outputs, out);
}

bool IoTableImpl::findAnalogOutput(IoType type, std::int32_t connector, OutputAnalogDbTableItem& out,
                                   const IoSignalParent& parent)
{
    return findPoint(type, connector, parent, m_analogOutputs, out);
}

bool IoTableImpl::findAnalogInput(IoType type, std::int32_t connector, AnalogInputDbTableItem& out,
                                  const IoSignalParent& parent)
{
    return findPoint(type, connector, parent, m_analogInputs, out);
}

bool IoTableImpl::findDigitalInput(IoType type, std::int32_t connector, DigitalInputDbTableItem& out,
                                   const IoSignalParent& parent)
{
    return findPoint(type, connector, parent, m_digitalInputs, out);
}

bool IoTableImpl::findLeverAxis(IoType type, std::int32_t connector, LeverAxisDbTableItem& out,
                                const IoSignalParent& parent)
{
    return findPoint(type, connector, parent, m_leverAxes, out);
}

bool IoTableImpl::findSerialChannel(IoType type, std::int32_t connector, SComTableItem& out,
                                    const IoSignalParent& parent)
{
    return findPoint(type, connector, parent, m_serialChannels, out);
}

bool IoTableImpl::findTrigger(IoType type, std::int32_t connector, IoTriggerItem& out, const IoSignalParent& parent)
{
    return findPoint(type, connector, parent, m_triggers, out);
}

bool IoTableImpl::findLink(IoPointLink* IoTableItem::*link, const ZelMap<std::int32_t, std::int32_t>& ownMap,
                           const ZelMap<std::int32_t, std::int32_t>& linkMap, IoType type, std::int32_t connector,
                           std::int32_t& value, IoLinkInfo& info, const IoSignalParent& parent)
{
    // Unlike the record look-ups, this needs only the point, since the link is stored in the point
    // itself.
    std::int32_t tableId = 0;
    IoPointLink* links[2] = {nullptr, nullptr};
    if (!findPoint(type, connector, tableId, links[0], links[1], parent)) {
        return false;
    }
    // The member pointer serves purely as a selector between the two links already fetched; no
    // item is read through it.
    const IoPointLink* found = (link == &IoTableItem::m_pLinkA) ? links[0] : links[1];
    if (found == nullptr) {
        return false;
    }
    std::int32_t ownChannel = 0;
    // A point with a link but no mapped connector is reported, whereas a point without a link is
    // an ordinary false.
    if (!ownMap.find(connector, ownChannel)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, connector);
        return false;
    }
    std::int32_t linkChannel = 0;
    // For findLinkB() with connector 14 and link key 7, the own channel is 6 and the link channel
    // is 0.
    if (!linkMap.find(found->key, linkChannel)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, found->key);
        return false;
    }
    // Results are stored only after both channels are known, so info and value keep their old
    // contents on failure.
    info.ownChannel = ownChannel;
    info.linkChannel = linkChannel;
    for (int i = 0; i < 3; ++i) {
        info.values[i] = found->values[i];
    }
    info.flags[0] = found->flags[0];
    info.flags[1] = found->flags[1];
    // The fourth link value goes to the separate argument; the first three are in info.
    value = found->values[3];
    return true;
}

bool IoTableImpl::findLinkA(IoType type, std::int32_t connector, std::int32_t& value, IoLinkInfo& info,
                            const IoSignalParent& parent)
{
    // Own connector and link key are translated by separate maps, although both hold the same
    // encoder pairs.
    return findLink(&IoTableItem::m_pLinkA, m_encoderMapA, m_encoderMapB, type, connector, value, info, parent);
}

bool IoTableImpl::findLinkB(IoType type, std::int32_t connector, std::int32_t& value, IoLinkInfo& info,
                            const IoSignalParent& parent)
{
    return findLink(&IoTableItem::m_pLinkB, m_pwmMapA, m_pwmLinkMap, type, connector, value, info, parent);
}

bool IoTableImpl::findLinkBAlt(IoType type, std::int32_t connector, std::int32_t& value, IoLinkInfo& info,
                               const IoSignalParent& parent)
{
    // Reads the same link as findLinkB(); only the map for the own connector differs, so a
    // connector such as 23 is accepted here and reported there.
    return findLink(&IoTableItem::m_pLinkB, m_pwmMapB, m_pwmLinkMap, type, connector, value, info, parent);
}

bool IoTableImpl::findLinkBValue(IoType type, std::int32_t connector, std::int32_t& value,
                                 const IoSignalParent& parent)
{
    // The channel details are still worked out and then dropped, so a connector missing from the
    // map makes this fail too.
    IoLinkInfo scratch;
    return findLinkB(type, connector, value, scratch, parent);
}

bool IoTableImpl::findLinkBAltValue(IoType type, std::int32_t connector, std::int32_t& value,
                                    const IoSignalParent& parent)
{
    IoLinkInfo scratch;
    return findLinkBAlt(type, connector, value, scratch, parent);
}

bool IoTableImpl::getChannelOptions(IoType type, std::int32_t connector, BitMask128& out,
                                    const IoSignalParent& parent)
{
    // Here -1 is a legal unit and means "no particular unit", so it bypasses the range check.
    if (parent.unit != -1) {
        checkUnit(parent.unit, kNoParent, __FILE__, __LINE__);
    }
    for (const IoTableItem* point : m_points) {
        // Without a unit, the point's unit mask is ignored and the configuration of unit 0 stands
        // in for the missing one. With a unit, the normal candidate test applies.
        const bool candidate =
            parent.unit == -1
                ? isAtChannel(*point, type, connector, parent) &&
                      fitsMachine(point->m_machineTypeMask, point->m_configMask, m_unitConfig[0])
                : isCandidate(*point, type, connector, parent);
        if (candidate) {
            // The search stops at the first match and reports no duplicates, unlike findPoint().
            out = point->m_channelOptions;
            return true;
        }
    }
    return false;
}

const IoTableItem* IoTableImpl::firstModedAnalogIn(std::int32_t connector, const IoSignalParent& parent)
{
    checkUnit(parent.unit, kNoParent, __FILE__, __LINE__);
    for (const IoTableItem* point : m_points) {
        const std::int32_t channelType = point->m_lChannelType;
        const IoModuleType* type = ioModuleTypeOfChannel(channelType);
        // The caller names no channel type, so the point's own type is passed to isCandidate().
        // That makes the type comparison inside it true, and only net, module, connector and unit
        // still decide.
        if (type != nullptr && type->modedAnalogInputs.holds(channelType) &&
            isCandidate(*point, static_cast<IoType>(channelType), connector, parent)) {
            return point;
        }
    }
    return nullptr;
}

std::int32_t IoTableImpl::getAnalogMode(std::int32_t connector, const IoSignalParent& parent)
{
    const IoTableItem* point = firstModedAnalogIn(connector, parent);
    // A result of 0 can mean either that no such input exists or that its mode is 0.
    return point != nullptr ? point->m_lAnalogMode : 0;
}

std::int32_t IoTableImpl::getModeParameter(std::int32_t analogMode, std::int32_t connector,
                                           const IoSignalParent& parent)
{
    const IoTableItem* point = firstModedAnalogIn(connector, parent);
    // The parameter is given out only if the caller names the mode the point is set to. With a
    // point in mode 4, asking for mode 3 yields 0.
    return point != nullptr && point->m_lAnalogMode == analogMode ? point->m_lModeParameter : 0;
}

IoTableItem* IoTableImpl::firstPointOnUnit(std::int32_t tableId, HwUnitNo unit, std::int32_t line)
{
    // The line is the caller's, so an exception tells which accessor received the wrong unit.
    checkUnit(unit, kWrongUnit, __FILE__, line);
    for (IoTableItem* point : m_points) {
        // One table id may belong to several points for different units or machines, so the id
        // alone does not settle the match.
        if (point->m_lTableId == tableId && isPointOnUnit(*point, unit)) {
            return point;
        }
    }
    return nullptr;
}

IoTableItem* IoTableImpl::getPoint(std::int32_t tableId, HwUnitNo unit)
{
    // The caller gets the stored point itself, not a copy: changes act on later look-ups, and the
    // table remains the owner.
    return firstPointOnUnit(tableId, unit, __LINE__);
}

std::int32_t IoTableImpl::getAttribute1(std::int32_t tableId, HwUnitNo unit)
{
    const IoTableItem* point = firstPointOnUnit(tableId, unit, __LINE__);
    // A result of -1 stands both for a missing point and for a point whose attribute was left at
    // -1.
    return point != nullptr ? point->m_lAttribute1 : -1;
}

std::int32_t IoTableImpl::getAttribute2(std::int32_t tableId, HwUnitNo unit)
{
    const IoTableItem* point = firstPointOnUnit(tableId, unit, __LINE__);
    return point != nullptr ? point->m_lAttribute2 : -1;
}

bool IoTableImpl::tableIdOf(const DataBaseIdent& ident, std::int32_t& tableId) const
{
    // Finds nothing until buildItemIndex() has filled the index.
    return m_itemIndex.find(DataBaseIdWithIndex{ident.id, ident.index}, tableId);
}

std::int32_t IoTableImpl::getAttribute1ByIdent(DataBaseIdent ident)
{
    std::int32_t tableId = 0;
    // The item is resolved first, so an unknown item gives -1 even with a wrong unit; the unit
    // check throws only for a known item.
    return tableIdOf(ident, tableId) ? getAttribute1(tableId, ident.unit) : -1;
}

std::int32_t IoTableImpl::getAttribute2ByIdent(DataBaseIdent ident)
{
    std::int32_t tableId = 0;
    return tableIdOf(ident, tableId) ? getAttribute2(tableId, ident.unit) : -1;
}

void IoTableImpl::buildItemIndex()
{
    // Call this after the records have been added: the index is a snapshot, and records added
    // later are missing from it until it is built again. The reserved size is the sum of the five
    // lists indexed below.
    m_itemIndex.reserve(m_analogInputs.count() + m_digitalInputs.count() + m_outputs.count() +
                        m_analogOutputs.count() + m_leverAxes.count());
    indexRecords(m_itemIndex, m_analogInputs, &AnalogInputDbTableItem::m_lValueItemId);
    indexRecords(m_itemIndex, m_digitalInputs, &DigitalInputDbTableItem::m_lValueItemId);
    // Outputs are indexed by their request item, inputs and lever axes by their value item. Serial
    // channels and triggers are not indexed, so itemOfTableId() does not find them through a
    // record of their own.
    indexRecords(m_itemIndex, m_outputs, &OutputDbTableItem::m_lRequestItemId);
    indexRecords(m_itemIndex, m_analogOutputs, &OutputAnalogDbTableItem::m_lRequestItemId);
    indexRecords(m_itemIndex, m_leverAxes, &LeverAxisDbTableItem::m_lValueItemId);
}

bool IoTableImpl::itemOfTableId(std::int32_t tableId, std::int32_t& itemId) const
{
    // The index is keyed by item, so the reverse direction needs a walk over all entries. That
    // suits the dump but would be slow in a frequent path.
    for (long i = 0; i < m_itemIndex.getCount(); ++i) {
        if (m_itemIndex.getValueAt(i) == tableId) {
            // If several items share the table id, the first in index order is returned.
            itemId = m_itemIndex.getKeyAt(i).itemId;
            return true;
        }
    }
    return false;
}

std::int32_t IoTableImpl::getModuleTypeOfChannel(IoType type)
{
    // A serial-communication channel has no module of its own.
    const IoModuleType* family = ioModuleTypeOfChannel(type);
    // The null test guards the access to the family. Unknown types and serial channels both end in
    // the report below and give -1.
    if (family != nullptr && !family->serialChannels.holds(type)) {
        return family->typeCode;
    }
    DebugInfo::reportAssertValue(__FILE__, __LINE__, type);
    return -1;
}

bool IoTableImpl::collectModulePoints(std::int32_t net, std::int32_t moduleInstance, std::int32_t moduleType,
                                      ZelList<IoTableItem*>& out)
{
    bool any = false;
    for (IoTableItem* point : m_points) {
        // Net and instance are compared first, so the type look-up, which reports channels without
        // a module, runs only for points at the requested place.
        if (point->m_lNet != net || point->m_lModuleInstance != moduleInstance) {
            continue;
        }
        if (getModuleTypeOfChannel(static_cast<IoType>(point->m_lChannelType)) == moduleType) {
            // The list receives the table's own points, appended after whatever it already holds;
            // the caller must not delete them.
            out.addTail(point);
            any = true;
        }
    }
    // Tells whether this call added a point, which the length of a list that was not empty before
    // would not show.
    return any;
}

} // namespace zel::io
