// Test support: a decoder module (net 1 unless told) over the module rig,
// with helpers that bind its channels.
#ifndef IOFSMTEST_DECODERMODULERIG_H
#define IOFSMTEST_DECODERMODULERIG_H

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "IoFsmTest/ModuleRig.h"

namespace fsmtest {

typedef ModuleFrame DecFrame;

// A decoder module with helpers that bind its channels.
template <typename Module>
class DecoderModuleRig : public ModuleRig<Module> {
public:
    using ModuleRig<Module>::fsm;
    using ModuleRig<Module>::io;
    using ModuleRig<Module>::net;
    using ModuleRig<Module>::moduleNumber;

    // The status items, dword, eight elements each.
    DecoderModuleRig(std::int32_t moduleNumber, std::initializer_list<std::int32_t> statusIds)
        : ModuleRig<Module>(moduleNumber)
    {
        for (std::int32_t id : statusIds) {
            io.table.addItem(DataBaseTableItem(id, "DBI_DEC_TEST", DB_KIND_DWORD, 1, 0, 8, 0.0, 0.0, 4294967295.0,
                                               0, nullptr, -1));
        }
        this->openDataBase();
    }

    void point(IoType type, std::int32_t connector, std::int32_t tableId, BitMask128 options = BitMask128())
    {
        IoPointParams point = pointEverywhere(type, tableId, net, moduleNumber % 10, connector, "D1");
        point.channelOptions = options;
        fsm.table.addPoint(point);
    }
    // Raw kRawLong and OK kStatus, element given.
    void analogIn(IoType type, std::int32_t connector, std::int32_t element, BitMask128 options = BitMask128())
    {
        const std::int32_t tableId = tableIdOf(type, connector);
        point(type, connector, tableId, options);
        fsm.table.addAnalogInput(tableId, iotest::kRawLong, -1, -1, -1, iotest::kStatus, -1, element);
    }
    // A lever axis: raw kRawLong, value kValueFloat, OK kStatus, element
    // given; the neutral switch on a channel of the module (or none).
    void leverAxis(IoType type, std::int32_t connector, std::int32_t element, std::int32_t neutralSwitch = -1)
    {
        const std::int32_t tableId = tableIdOf(type, connector);
        point(type, connector, tableId);
        LeverAxisDbTableItem lever;
        lever.m_lTableId = tableId;
        lever.m_lRawItemId = iotest::kRawLong;
        lever.m_lValueItemId = iotest::kValueFloat;
        lever.m_lOkItemId = iotest::kStatus;
        lever.m_lOffsetItemId = iotest::kOffset;
        lever.m_lResolveId = neutralSwitch;
        lever.m_lQualifier = element;
        fsm.table.addLeverAxis(lever);
    }
    // Raw kRawBool and OK kStatus.
    void digitalIn(IoType type, std::int32_t connector, std::int32_t element)
    {
        const std::int32_t tableId = tableIdOf(type, connector);
        point(type, connector, tableId);
        fsm.table.addDigitalInput(tableId, iotest::kRawBool, -1, -1, iotest::kStatus, element);
    }
    // Request kOutBool, feedback kFeedback.
    void digitalOut(IoType type, std::int32_t connector, std::int32_t element)
    {
        const std::int32_t tableId = tableIdOf(type, connector);
        point(type, connector, tableId);
        fsm.table.addOutput(tableId, iotest::kOutBool, iotest::kFeedback, element, -1);
    }
    // Request kOutFloatA, feedback kAnalogFeedback: an output record, as the
    // machine's table enters proportional outputs.
    void analogOut(IoType type, std::int32_t connector, std::int32_t element)
    {
        const std::int32_t tableId = tableIdOf(type, connector);
        point(type, connector, tableId);
        fsm.table.addOutput(tableId, iotest::kOutFloatA, iotest::kAnalogFeedback, element, -1);
    }
    // The same point with an analog output record (no ramp given).
    void analogRecordOut(IoType type, std::int32_t connector, std::int32_t element)
    {
        const std::int32_t tableId = tableIdOf(type, connector);
        point(type, connector, tableId);
        fsm.table.addAnalogOutput(tableId, iotest::kOutFloatA, iotest::kAnalogFeedback, -1, -1, -1, element, -1);
    }

    // The unit's element of a status item.
    std::uint32_t readDWord(std::int32_t id)
    {
        std::uint32_t value = 0;
        int error = 0;
        io.db->getDWord(value, DataBaseIdent(id, -1, moduleNumber % 10), error);
        return value;
    }

private:
    static std::int32_t tableIdOf(IoType type, std::int32_t connector)
    {
        return 500 + connector + 1000 * static_cast<std::int32_t>(type);
    }
};

} // namespace fsmtest

#endif
