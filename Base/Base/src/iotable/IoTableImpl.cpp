/*
 * Holds the I/O table's points, database records, I/O objects and channel maps, and decides what
 * exists on a given unit. Set-up code enters the machine type and unit configurations first, then
 * the objects, records and points. I/O objects are filtered when they are added, while points are
 * stored unfiltered and tested at each look-up. Points and outputs are allocated here and deleted
 * with the table; I/O objects are only referenced.
 */
#include "Base/iotable/IoTableImpl.h"

#include <atomic>
#include <cstddef>

#include "Hw/DDScomFactory.h"
#include "IoTableChecks.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelGeneral/exception/SafetyActuationConfiguration.h"

namespace zel::io {

using detail::checkUnit;
using detail::meets;
using detail::unitBit;

namespace {

// One reader serves all tables of the process; it is atomic because it can be replaced while
// another thread counts objects.
std::atomic<IoTableImpl::IoObjectNetReader> g_netReader{nullptr};

// Each (key, value) pair of a constant table into the map.
template <class Map, std::size_t N>
void insertAll(Map& map, const std::int32_t (&entries)[N][2])
{
    for (const auto& entry : entries) {
        map.insert(entry[0], entry[1]);
    }
}

// The records the table owns through a list.
template <class T>
void deleteAll(const ZelList<T*>& list)
{
    // The list keeps its pointers, which dangle afterwards, so this suits the destructor and not a
    // reset of a live table.
    for (T* item : list) {
        delete item;
    }
}

// The net of an I/O object as the installed reader tells it; 0 without one.
std::int32_t objectNet(IoTableImpl::IoObjectNetReader reader, const IOBase& object)
{
    // Without a reader, all objects count as being on net 0 and look-ups for other nets find
    // nothing.
    return reader != nullptr ? reader(object) : 0;
}

} // namespace

// Passing null removes the reader again.
void IoTableImpl::setIoObjectNetReader(IoObjectNetReader reader) { g_netReader.store(reader); }

IoTableImpl::IoTableImpl(zel::IModuleInfo* moduleInfo, const zel::exception::ISafetyActuationConfiguration& safety)
    : m_encoderMapA(10),
      m_encoderMapB(10),
      m_pwmMapA(10),
      m_pwmLinkMap(10),
      m_pwmMapB(20),
      m_connectorNames(340),
      m_itemIndex(),
      m_unitConfig(),
      m_machineType(BitMask128::ALL),
      m_pModuleInfo(moduleInfo),
      m_bSupervisedDefault(safety.getSecondFlag()),
      m_bCommonInitFlag(false),
      m_lOutputMaxAgeMs(250)
{
    // Connector to encoder channel, for example 106 to 1 and 6 to 3. Both encoder maps get the
    // same pairs: findLinkA() uses the first for the point's own connector and the second for the
    // linked one.
    static const std::int32_t encoder[][2] = {{106, 1}, {107, 2}, {6, 3}, {7, 4},
                                              {116, 5}, {117, 6}, {122, 7}, {123, 8}};
    insertAll(m_encoderMapA, encoder);
    insertAll(m_encoderMapB, encoder);
    // The own-connector map of findLinkB(); the table further down serves findLinkBAlt(). The same
    // connector differs between them: 14 gives 6 here and 7 there.
    static const std::int32_t pwmA[][2] = {{14, 6}, {15, 8}, {16, 10}, {17, 12}, {18, 14}, {19, 17}};
    insertAll(m_pwmMapA, pwmA);
    // Keyed by the key of a point's link, not by the point's own connector. Both link B look-ups
    // use it, so link key 6 gives channel 1 in either.
    static const std::int32_t pwmLink[][2] = {{6, 1}, {7, 0}, {8, 3}, {9, 2}, {10, 5}, {11, 4}};
    insertAll(m_pwmLinkMap, pwmLink);
    static const std::int32_t pwmB[][2] = {{14, 7},  {15, 9},  {16, 11}, {17, 13}, {18, 15},
                                           {19, 18}, {20, 16}, {21, 18}, {22, 17}, {23, 1},
                                           {24, 0},  {25, 3},  {26, 2},  {27, 5},  {28, 4}};
    insertAll(m_pwmMapB, pwmB);
    buildConnectorNames();
}

IoTableImpl::~IoTableImpl()
{
    // Only these three lists own what their pointers refer to.
    deleteAll(m_outputs);
    deleteAll(m_analogOutputs);
    deleteAll(m_points);
}

void IoTableImpl::setHeaderTexts(const ZelString& serialNumber, const ZelString& version)
{
    m_serialNumberText = serialNumber;
    m_versionText = version;
}

IoSignalParent& IoTableImpl::setParentUnit(std::int32_t unit, IoSignalParent& parent)
{
    // Only the units a look-up accepts (0..6) and "none" are stored: a unit
    // that every later look-up would refuse is reported here instead.
    if ((unit >= 0 && unit < 7) || unit == -1) {
        // On a refused unit the parent keeps its former unit, and the caller still gets the parent
        // back.
        parent.unit = unit;
    } else {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    return parent;
}

IoSignalParent& IoTableImpl::makeParentForUnitModule(std::int32_t net, std::int32_t moduleNumber,
                                                     std::int32_t unitModuleNumber, IoSignalParent& parent)
{
    // Net and module come from moduleNumber, but the unit comes from the module index of
    // unitModuleNumber, so the two numbers may name different modules.
    makeParent(net, moduleNumber, parent);
    return setParentUnit(m_pModuleInfo->getModuleIndexOf(unitModuleNumber), parent);
}

IoSignalParent& IoTableImpl::makeParent(std::int32_t net, std::int32_t moduleNumber, IoSignalParent& parent)
{
    // The unit is left as it was, so the caller sets it separately.
    parent.net = net;
    parent.moduleIndex = m_pModuleInfo->getModuleIndexOf(moduleNumber);
    return parent;
}

void IoTableImpl::addLeverAxis(const LeverAxisDbTableItem& item) { m_leverAxes.addTail(item); }

bool IoTableImpl::fitsMachine(BitMask128 machineTypes, BitMask128 configs, BitMask128 unitConfig) const
{
    // A configuration mask of ALL passes even if the unit has no configuration bits, where the
    // intersection alone would be zero. The machine mask has no such exception: a zero mask never
    // fits.
    return meets(machineTypes, m_machineType) && (meets(configs, unitConfig) || configs == BitMask128::ALL);
}

bool IoTableImpl::existsOnUnit(BitMask128 machineTypes, BitMask128 units, BitMask128 configs, HwUnitNo unit) const
{
    // The range test keeps the array access in bounds, as this method is also reached with unit
    // -1.
    const BitMask128 unitConfig = (unit >= 0 && unit < 8) ? m_unitConfig[unit] : BitMask128::NONE;
    // Only units 0 to 3 have a bit: unit 2 gives 4, which meets a mask of 6 but not one of 3.
    // Units 4 to 6 pass checkUnit(), yet nothing exists on them.
    return meets(units, unitBit(unit)) && fitsMachine(machineTypes, configs, unitConfig);
}

bool IoTableImpl::existsOnNode(BitMask128 machineTypes, BitMask128 units, BitMask128 configs) const
{
    // The unit here is the index of the module the program runs on.
    return existsOnUnit(machineTypes, units, configs, m_pModuleInfo->getModuleIndex());
}

std::int32_t IoTableImpl::countOnNet(const ZelList<IOBase*>& objects, std::int32_t net) const
{
    // Loaded once, so the whole walk uses one reader even if another is installed meanwhile.
    const IoObjectNetReader reader = g_netReader.load();
    std::int32_t count = 0;
    for (IOBase* object : objects) {
        if (objectNet(reader, *object) == net) {
            ++count;
        }
    }
    return count;
}

IOBase* IoTableImpl::objectOnNet(const ZelList<IOBase*>& objects, std::int32_t net, std::int32_t n,
                                 std::int32_t line) const
{
    const IoObjectNetReader reader = g_netReader.load();
    std::int32_t seen = 0;
    for (IOBase* object : objects) {
        if (objectNet(reader, *object) == net) {
            // The position n counts from 0 and only among objects on this net: with nets 0, 1, 1,
            // net 1 and n 1 give the third object.
            if (seen == n) {
                return object;
            }
            ++seen;
        }
    }
    // Reached when n is negative or not below the count for the net. The line is the caller's, so
    // the report tells which of the two lists was asked.
    DebugInfo::reportAssertValue(__FILE__, line, n);
    return nullptr;
}

IOBase* IoTableImpl::getIoObject(std::int32_t net, std::int32_t n)
{
    return objectOnNet(m_ioObjects, net, n, __LINE__);
}
IOBase* IoTableImpl::getIoObjectB(std::int32_t net, std::int32_t n)
{
    return objectOnNet(m_ioObjectsB, net, n, __LINE__);
}
std::int32_t IoTableImpl::countIoObjects(std::int32_t net) { return countOnNet(m_ioObjects, net); }
std::int32_t IoTableImpl::countIoObjectsB(std::int32_t net) { return countOnNet(m_ioObjectsB, net); }

void IoTableImpl::addIoObject(IOBase* object, BitMask128 machineTypes, BitMask128 units, BitMask128 configs)
{
    // The decision is made once, now. Machine type and unit configuration must therefore be set
    // beforehand; changing them later neither adds nor removes objects. An object that does not
    // fit is dropped silently and stays the caller's.
    if (existsOnNode(machineTypes, units, configs)) {
        m_ioObjects.addTail(object);
    }
}

void IoTableImpl::addIoObjectB(IOBase* object, BitMask128 machineTypes, BitMask128 units, BitMask128 configs)
{
    if (existsOnNode(machineTypes, units, configs)) {
        m_ioObjectsB.addTail(object);
    }
}

void IoTableImpl::addAnalogInput(const AnalogInputDbTableItem& item) { m_analogInputs.addTail(item); }

void IoTableImpl::addSerialChannel(std::int32_t tableId, std::int32_t portNumber, std::int32_t baudRate,
                                   std::int32_t stopBits, std::int32_t format, std::int32_t timeoutMs)
{
    // Callers number ports from 1 and the factory from 0, so port number 3 becomes port 2.
    const std::int32_t port = portNumber - 1;
    DDScomFactory* factory = DDScomFactory::instance();
    IDDSCom* serialPort = nullptr;
    try {
        serialPort = factory->getPort(port);
    } catch (const zel::assert::AssertNotNullFailure&) {
        // No port object yet: the factory creates the forwarding lines; a
        // platform line must have been entered by its owner.
        if (port > DDScomFactory::kLastPlatformPort) {
            factory->createPort(port);
            serialPort = factory->getPort(port);
        } else {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, portNumber);
        }
    }
    // The record is entered even if a platform port was missing; its port pointer is then null,
    // and users of the record must expect that.
    m_serialChannels.addTail(SComTableItem(tableId, port, baudRate, stopBits, format, timeoutMs, serialPort));
}

void IoTableImpl::addTrigger(const IoTriggerItem& item)
{
    // Valid triggers run from 0 to kTriggers - 1; others are reported and not stored.
    if (item.m_lTrigger < 0 || item.m_lTrigger >= IoTriggerItem::kTriggers) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, item.m_lTrigger);
        return;
    }
    m_triggers.addTail(item);
}

void IoTableImpl::setUnitConfiguration(BitMask128 configs, std::int32_t unit)
{
    // A unit outside 0 to 6 throws here, before the array is touched.
    checkUnit(unit, "Wrong index", __FILE__, __LINE__);
    m_unitConfig[unit] = configs;
}

void IoTableImpl::setMachineType(BitMask128 machineType)
{
    // With a zero type no mask could ever meet it and the table would look empty, so the former
    // type is kept. Until a type is set it is ALL, which any non-zero machine mask meets.
    if (machineType.isZero()) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s", "Zero is not a legal machine type");
        return;
    }
    m_machineType = machineType;
}

void IoTableImpl::addPoint(const IoPointParams& params)
{
    // Points are kept in the order added, and look-ups return the first match, so this order
    // matters when several points fit.
    m_points.addTail(new IoTableItem(params));
}

void IoTableImpl::addDigitalInput(const DigitalInputDbTableItem& item) { m_digitalInputs.addTail(item); }

OutputDbTableItem* IoTableImpl::addOutput(std::int32_t tableId, std::int32_t request, std::int32_t ok,
                                          std::int32_t qualifier, std::int32_t force)
{
    // The supervision default and the maximum age are taken as they stand now. Call
    // setOutputMaxAge() before adding the outputs it is meant for; until then the age is 250 ms.
    OutputDbTableItem* item =
        new OutputDbTableItem(tableId, request, ok, qualifier, m_bSupervisedDefault, m_lOutputMaxAgeMs, force);
    m_outputs.addTail(item);
    // The caller may adjust the item through this pointer but must not delete it, as the table
    // does so.
    return item;
}

OutputAnalogDbTableItem* IoTableImpl::addAnalogOutput(std::int32_t tableId, std::int32_t request, std::int32_t ok,
                                                      std::int32_t rampUpTime, std::int32_t rampDownTime,
                                                      std::int32_t rampedValue, std::int32_t qualifier,
                                                      std::int32_t force)
{
    OutputAnalogDbTableItem* item =
        new OutputAnalogDbTableItem(tableId, request, ok, rampUpTime, rampDownTime, rampedValue, qualifier,
                                    m_bSupervisedDefault, m_lOutputMaxAgeMs, force);
    m_analogOutputs.addTail(item);
    return item;
}

// Outputs already in the lists are not visited.
void IoTableImpl::setOutputMaxAge(std::int32_t ms) { m_lOutputMaxAgeMs = ms; }
void IoTableImpl::setCommonInitFlag() { m_bCommonInitFlag = true; }
bool IoTableImpl::isCommonInitFlag() { return m_bCommonInitFlag; }

bool IoTableImpl::isPointOnUnit(const IoTableItem& point, HwUnitNo unit)
{
    // Uses the machine type and configuration in force at the moment of the call, so a later
    // change takes effect on the next look-up.
    return existsOnUnit(point.m_machineTypeMask, point.m_unitMask, point.m_configMask, unit);
}

} // namespace zel::io
