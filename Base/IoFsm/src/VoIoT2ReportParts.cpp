#include "IoFsm/VoIoT2ReportParts.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace {

std::int32_t ioT2ReportElement(std::int32_t moduleNumber)
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(moduleNumber);
}

std::uint32_t ioT2Word32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

} // namespace

VoIoT2Status::VoIoT2Status(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : m_database(database),
      m_part1(net == 0 ? -91 : -93, DataBaseIdent::kOwnUnit, ioT2ReportElement(moduleNumber)),
      m_part2(net == 0 ? -92 : -94, DataBaseIdent::kOwnUnit, ioT2ReportElement(moduleNumber)), m_triggerStates(0),
      m_firstStateItems{-1, -1, -1, -1}, m_secondStateItems{-1, -1, -1, -1}
{
    initExclusions(net == 1, ioT2ReportElement(moduleNumber),
                   ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber());
}

long VoIoT2Status::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert("VoIoT2Status", 57);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoIoT2Status", 52, static_cast<std::int32_t>(length));
        return 0;
    }
    m_statusPart1 = ioT2Word32(buffer + 1);
    m_statusPart2 = buffer[5];
    m_triggerStates = buffer[6];
    m_database.setDWord(m_part1, m_statusPart1);
    m_database.setDWord(m_part2, m_statusPart2);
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

VoIoT2WordReport::VoIoT2WordReport(const char* source, std::int32_t unpackLine, std::int32_t packLine,
                                   std::int32_t part1Item, std::int32_t part2Item, std::int32_t moduleNumber,
                                   DataBaseAccess database)
    : m_source(source), m_unpackLine(unpackLine), m_packLine(packLine), m_database(database),
      m_part1Ident(part1Item, DataBaseIdent::kOwnUnit, ioT2ReportElement(moduleNumber)),
      m_part2Ident(part2Item, DataBaseIdent::kOwnUnit, ioT2ReportElement(moduleNumber)), m_part1(0), m_part2(0)
{
}

long VoIoT2WordReport::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert(m_source, m_packLine);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue(m_source, m_unpackLine, static_cast<std::int32_t>(length));
        return 0;
    }
    m_part1 = ioT2Word32(buffer + 1);
    m_part2 = static_cast<std::uint32_t>(buffer[5] | (buffer[6] << 8));
    m_database.setDWord(m_part1Ident, m_part1);
    m_database.setDWord(m_part2Ident, m_part2);
    return kLength;
}

VoIoT2ModuleStatus::VoIoT2ModuleStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoIoT2WordReport("VoIoT2ModuleStatus", 42, 47, net == 0 ? -98 : -100, net == 0 ? -99 : -101, moduleNumber,
                       database)
{
}

VoIoT2ModuleInfo::VoIoT2ModuleInfo(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoIoT2WordReport("VoIoT2ModuleInfo", 46, 51, net == 0 ? -326 : -328, net == 0 ? -327 : -329, moduleNumber,
                       database)
{
}

long VoIoT2Poll::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert(m_source, 22);
        return 0;
    }
    if (buffer == nullptr || length < 1) {
        DebugInfo::reportAssertValue(m_source, 13, static_cast<std::int32_t>(length));
        return 0;
    }
    buffer[0] = m_code;
    return 1;
}
