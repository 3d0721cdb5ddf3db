#include "IoFsm/VoIoT2TriggerParts.h"

#include "Base/iomodules/IoT2Layout.h"
#include "Base/iotable/IIoTable.h"
#include "Base/iotable/IoTypes.h"
#include "IoFsm/VoFrameChecks.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseIdent.h"

namespace {

constexpr const char* kTriggerInitSource = "VoIoT2Init";
constexpr const char* kTriggerCommandSource = "VoIoCmdSetTrigger";
constexpr std::uint8_t kTriggerMessage = 7;

} // namespace

VoIoT2InitTrigger::VoIoT2InitTrigger(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                                     const std::vector<std::int32_t>& unitIndexes)
    : m_data(), m_configured{false, false, false, false}, m_trigger(0)
{
    if (!voNetOk(kTriggerInitSource, 1143, net)) {
        return;
    }
    for (std::int32_t unit : unitIndexes) {
        const IoSignalParent parent = voIoParent(table, unit, net, moduleNumber);
        for (std::int32_t pair = 0; pair < 4; ++pair) {
            for (std::int32_t pin : iot2::kDioPairs[pair]) {
                IoTriggerItem item;
                if (table.findTrigger(VoIoT2DigitalOut, pin, item, parent)) {
                    take(item, true, pin);
                } else if (table.findTrigger(VoIoT2DigitalIn, pin, item, parent)) {
                    item.m_data.m_lValue1 = 0;
                    take(item, false, pin);
                }
            }
        }
    }
}

void VoIoT2InitTrigger::take(const IoTriggerItem& item, bool output, std::int32_t pin)
{
    const std::int32_t n = item.m_lTrigger;
    if (n < 0 || n >= kTriggers) {
        DebugInfo::reportAssertValue(kTriggerInitSource, 1205, n);
        return;
    }
    if (m_configured[n]) {
        DebugInfo::reportAssertValue(kTriggerInitSource, output ? 1165 : 1177, pin);
        DebugInfo::reportAssertValue(kTriggerInitSource, output ? 1167 : 1179, n);
    }
    m_data[n] = item.m_data;
    m_configured[n] = true;
}

bool VoIoT2InitTrigger::isConfigured(std::int32_t trigger) const
{
    return trigger >= 0 && trigger < kTriggers && m_configured[trigger];
}

const IoTriggerData& VoIoT2InitTrigger::getData(std::int32_t trigger) const
{
    static const IoTriggerData none;
    return trigger >= 0 && trigger < kTriggers ? m_data[trigger] : none;
}

long VoIoT2InitTrigger::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({kTriggerInitSource, 1220, 1198, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    if (m_trigger < 0 || m_trigger >= kTriggers) {
        DebugInfo::reportAssertValue(kTriggerInitSource, 1205, m_trigger);
        return 0;
    }
    if (!m_configured[m_trigger]) {
        return 0;
    }
    const IoTriggerData& data = m_data[m_trigger];
    buffer[0] = kTriggerMessage;
    buffer[1] = static_cast<unsigned char>(m_trigger);
    buffer[2] = static_cast<unsigned char>(data.m_lValue2);
    buffer[3] = static_cast<unsigned char>(data.m_lValue1);
    buffer[4] = static_cast<unsigned char>((data.m_bFlag1 ? 1 : 0) | (data.m_bFlag2 ? 2 : 0));
    return kLength;
}

VoIoCmdSetTrigger::VoIoCmdSetTrigger(const VoIoT2InitTrigger& triggers, DataBaseAccess database)
    : m_database(database), m_configured(false), m_items(), m_lastValue{false, false, false, false},
      m_changed{false, false, false, false}
{
    for (std::int32_t i = 0; i < VoIoT2InitTrigger::kTriggers; ++i) {
        m_items[i] = triggers.getData(i).m_lTriggerItem;
        m_configured = m_configured || m_items[i] != -1;
    }
}

void VoIoCmdSetTrigger::prepare()
{
    for (std::int32_t i = 0; i < VoIoT2InitTrigger::kTriggers; ++i) {
        m_changed[i] = false;
        if (m_items[i] == -1) {
            continue;
        }
        bool found = false;
        const bool value = m_database.getBool(DataBaseIdent(m_items[i], DataBaseIdent::kOwnUnit, 0), found);
        if (value != m_lastValue[i]) {
            m_lastValue[i] = value;
            m_changed[i] = true;
        }
    }
}

long VoIoCmdSetTrigger::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({kTriggerCommandSource, 78, 54, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    unsigned char bits = 0;
    for (std::int32_t i = 0; i < VoIoT2InitTrigger::kTriggers; ++i) {
        if (m_changed[i]) {
            bits = static_cast<unsigned char>(bits | (1U << i) | ((m_lastValue[i] ? 1U : 0U) << (i + 4)));
        }
    }
    if (bits == 0) {
        return 0;
    }
    buffer[0] = kMessageNumber;
    buffer[1] = bits;
    return kLength;
}
