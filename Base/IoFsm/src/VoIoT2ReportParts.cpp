#include "IoFsm/VoIoT2ReportParts.h"

#include "Base/iomodules/IoT2Layout.h"
#include "IoFsm/VoIoModuleParts.h"
#include "ZelBasic/ByteOrder.h"

namespace {

const VoPartChecks kIoT2StatusChecks{"VoIoT2Status", 57, 52, VoIoT2Status::kLength};

} // namespace

VoIoT2Status::VoIoT2Status(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoStatusParts({iot2::kStatusItems[0], iot2::kStatusItems[1]}, net, moduleNumber, database),
      m_triggerStates(0),
      m_firstStateItems{-1, -1, -1, -1},
      m_secondStateItems{-1, -1, -1, -1}
{
}

long VoIoT2Status::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voTakesFrame(kIoT2StatusChecks, buffer, length, toBuffer)) {
        return 0;
    }
    m_statusPart1 = zel::bytes::load32(buffer + 1);
    m_statusPart2 = buffer[5];
    m_triggerStates = buffer[6];
    write();
    for (int i = 0; i < kTriggers; ++i) {
        if (m_firstStateItems[i] != -1) {
            m_database.setBool(DataBaseIdent(m_firstStateItems[i], DataBaseIdent::kOwnUnit, 0),
                               (m_triggerStates & (1U << i)) != 0);
        }
        if (m_secondStateItems[i] != -1) {
            m_database.setBool(DataBaseIdent(m_secondStateItems[i], DataBaseIdent::kOwnUnit, 0),
                               (m_triggerStates & (1U << (i + 4))) != 0);
        }
    }
    return kLength;
}

void VoIoT2Status::setTriggerStateItems(std::int32_t trigger, std::int32_t first, std::int32_t second)
{
    if (trigger < 0 || trigger >= kTriggers) {
        return;
    }
    m_firstStateItems[trigger] = first;
    m_secondStateItems[trigger] = second;
}

VoIoT2ModuleStatus::VoIoT2ModuleStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoIoWordReport({"VoIoT2ModuleStatus", 42, 47, 7, false, iot2::kStatusItems[2], iot2::kStatusItems[3]}, net,
                     moduleNumber, database)
{
}

VoIoT2ModuleInfo::VoIoT2ModuleInfo(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoIoWordReport({"VoIoT2ModuleInfo", 46, 51, 7, false, iot2::kStatusItems[4], iot2::kStatusItems[5]}, net,
                     moduleNumber, database)
{
}
