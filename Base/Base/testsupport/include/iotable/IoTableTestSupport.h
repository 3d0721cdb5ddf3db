// Test helpers of the I/O table: a module information with the module
// numbering of the I/O modules (30 + i resolvers, 160 + i DecT2, 170 + i
// IoT2, 190 + i DecT3, 220 + i, 230 + i, 240 + i the power, PWM and MMI
// modules, below 30 the DCCM instance itself) and module names "M<n>/<u>",
// a stand-in I/O object that knows its net, and the sets of the tests.
#ifndef BASE_TESTS_IOTABLE_IOTABLETESTSUPPORT_H
#define BASE_TESTS_IOTABLE_IOTABLETESTSUPPORT_H

#include <cstdint>

#include "Base/io/IOBase.h"
#include "Base/iotable/IoTableImpl.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/exception/SafetyActuationConfiguration.h"

namespace iotest {

// The values of a point of a module's channel on every machine type, unit
// and configuration, without links, attributes -1, -1 and the third as
// given.
inline IoPointParams pointEverywhere(IoType type, std::int32_t tableId, std::int32_t net, std::int32_t instance,
                                     std::int32_t connector, const char* marking, std::int32_t attribute3)
{
    IoPointParams point;
    point.channelType = type;
    point.tableId = tableId;
    point.net = net;
    point.moduleInstance = instance;
    point.connector = connector;
    point.machineTypeMask = BitMask128::ALL;
    point.unitMask = BitMask128::ALL;
    point.configMask = BitMask128::ALL;
    point.marking = marking;
    point.attribute3 = attribute3;
    return point;
}

// An I/O module object that is nothing but its net: the table only keeps
// pointers and asks their net through the installed reader.
class NetOnlyIoObject : public IOBase {
public:
    NetOnlyIoObject(std::int32_t net, zel::io::IIoTable& table) : IOBase(net, 0, "", "", 0, table) {}
    void init() override {}
    void writeOutputs() override {}
    bool startCycle() override { return true; }
    bool isInputComplete() override { return true; }
    void onParameterChange(DbParamOrder&) override {}
    void onPdo(CanMail&) override {}
    void onSdo(CanMail&) override {}
    void onEmergency(CanMail&) override {}
};

class IoModuleInfo : public zel::DefaultModuleInfo {
public:
    explicit IoModuleInfo(std::int32_t ownIndex = 0) : m_ownIndex(ownIndex) {}

    std::int32_t getModuleIndex() const override { return m_ownIndex; }
    std::int32_t getModuleIndexOf(std::int32_t number) const override
    {
        if (number >= 160) {
            return number % 10;
        }
        if (number >= 30 && number < 40) {
            return number - 30;
        }
        return number >= 0 && number < 30 ? number : -1;
    }
    std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
    {
        switch (type) {
        case 3: return 30 + index;
        case 11: return 160 + index;
        case 12: return 170 + index;
        case 21: return 190 + index;
        case 30: return 220 + index;
        case 31: return 230 + index;
        case 32: return 240 + index;
        case 0: return index;
        default: return -1;
        }
    }
    ZelString getFirstMapText(std::int32_t number, std::int32_t unit) const override
    {
        ZelString text;
        text.format("M%d/%d", static_cast<int>(number), static_cast<int>(unit));
        return text;
    }

    std::int32_t m_ownIndex;
};

inline std::int32_t netOf(const IOBase& object) { return object.getCanAddress().net; }

// Units 0..3 (bits 1, 2, 4, 8) and configuration bits of the tests.
inline BitMask128 units(std::uint64_t bits) { return BitMask128(bits); }
inline const BitMask128 kAll = BitMask128::ALL;

// A table over the module information, supervision default from the
// configuration's second flag.
class TableFixture {
public:
    explicit TableFixture(bool supervised = false)
        : safety(false, supervised), table(&info, safety)
    {
        zel::io::IoTableImpl::setIoObjectNetReader(&netOf);
    }

    IoSignalParent parent(std::int32_t net, std::int32_t moduleNumber, std::int32_t unit)
    {
        IoSignalParent p;
        table.setParentUnit(unit, p);
        return table.makeParent(net, moduleNumber, p);
    }

    // The values of a point with the machine's constant columns: on every
    // machine type, unit and configuration, marking "B1", no links,
    // attributes -1, -1 and 1081.
    static IoPointParams pointParams(IoType type, std::int32_t tableId, std::int32_t net, std::int32_t instance,
                                     std::int32_t connector)
    {
        return pointEverywhere(type, tableId, net, instance, connector, "B1", 1081);
    }
    // Such a point with its sets and marking.
    void point(IoType type, std::int32_t tableId, std::int32_t net, std::int32_t instance, std::int32_t connector,
               BitMask128 unitMask = BitMask128::ALL, BitMask128 configMask = BitMask128::ALL,
               const char* marking = "B1", BitMask128 machineTypes = BitMask128::ALL)
    {
        IoPointParams point = pointParams(type, tableId, net, instance, connector);
        point.machineTypeMask = machineTypes;
        point.unitMask = unitMask;
        point.configMask = configMask;
        point.marking = marking;
        table.addPoint(point);
    }

    IoModuleInfo info;
    zel::exception::SafetyActuationConfiguration safety;
    zel::io::IoTableImpl table;
};

} // namespace iotest

#endif
