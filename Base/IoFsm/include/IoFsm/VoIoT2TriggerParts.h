// The four hardware triggers of an IoT2 module. Each sits on a DIO pin of
// pairs 1 to 4; the I/O table's trigger record of the pin's digital output
// signal, or else of its digital input signal (then value 1 counts as 0),
// gives its number and data.
//
//     VoIoT2InitTrigger  07 n value2 value1 flags   message 7 of the
//                        configuration, once per configured trigger n
//                        (flags bit 0 flag 1, bit 1 flag 2)
//     VoIoCmdSetTrigger  08 bits                    receive PDO 4 at run
//                        time: bit i trigger i changed, bit i + 4 its
//                        new value; sent only when some trigger changed
//
// Both only pack; unpacking is a failed check.
#ifndef IOFSM_VOIOT2TRIGGERPARTS_H
#define IOFSM_VOIOT2TRIGGERPARTS_H

#include <cstdint>
#include <vector>

#include "Base/iotable/IoTableItem.h"
#include "IoFsm/PDOBase.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoIoT2InitTrigger : public PDOBase {
public:
    static constexpr long kLength = 5;
    static constexpr std::int32_t kTriggers = IoTriggerItem::kTriggers;

    // Over the unit indexes of the module (getConfiguredUnitIndexes). A trigger
    // number given twice is reported (for an output or an input) and the
    // later data replace the earlier.
    VoIoT2InitTrigger(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                      const std::vector<std::int32_t>& unitIndexes);

    // The trigger the next pack gives.
    void setTrigger(std::int32_t trigger) { m_trigger = trigger; }
    // 5 bytes for a configured trigger, 0 for another.
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

    bool isConfigured(std::int32_t trigger) const;
    // The data of a trigger (the defaults when it is not configured).
    const IoTriggerData& getData(std::int32_t trigger) const;

private:
    void take(const IoTriggerItem& item, bool output, std::int32_t pin);

    IoTriggerData m_data[kTriggers];
    bool m_configured[kTriggers];
    std::int32_t m_trigger;
};

class VoIoCmdSetTrigger : public PDOBase {
public:
    static constexpr long kLength = 2;
    static constexpr std::uint8_t kMessageNumber = 8;

    // The trigger items of the configuration's four triggers.
    VoIoCmdSetTrigger(const VoIoT2InitTrigger& triggers, DataBaseAccess database = DataBaseAccess());

    bool isConfigured() const { return m_configured; }
    // Reads each trigger item's bool value (element 0); one that differs
    // from the last value takes it and is marked changed, the others are
    // unmarked.
    void prepare();
    // 2 bytes when some trigger changed, else 0.
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    DataBaseAccess m_database;
    bool m_configured;
    std::int32_t m_items[VoIoT2InitTrigger::kTriggers];
    bool m_lastValue[VoIoT2InitTrigger::kTriggers];
    bool m_changed[VoIoT2InitTrigger::kTriggers];
};

#endif
