#include "IoFsm/VoMuParts.h"

#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "Base/iotable/ModuleInitItems.h"
#include "IoFsm/VoFrameChecks.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"

namespace {

// The SdeMu LED frame's LEDs in its LED byte.
constexpr std::uint32_t kLedMask = (1U << mu::kSdeMuLeds) - 1U;

} // namespace

VoMuPart::VoMuPart(const char* source, std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : m_source(source), m_unit(-1), m_database(database)
{
    if (net != 0) {
        DebugInfo::reportAssertValue(source, 20, net);
        return;
    }
    m_unit = voElement(moduleNumber);
}

bool VoMuPart::usable(const unsigned char* buffer, long length, long needed, std::int32_t line) const
{
    if (buffer == nullptr || length < needed || !hasElement()) {
        DebugInfo::reportAssertValue(m_source, line, static_cast<std::int32_t>(length));
        return false;
    }
    return true;
}

bool VoMuPart::fills(const VoPartChecks& checks, const unsigned char* buffer, long length, bool toBuffer) const
{
    return voFillsFrame(checks, buffer, length, toBuffer) && usable(buffer, length, checks.length, checks.shortLine);
}

bool VoMuPart::takes(const VoPartChecks& checks, const unsigned char* buffer, long length, bool toBuffer) const
{
    return voTakesFrame(checks, buffer, length, toBuffer) && usable(buffer, length, checks.length, checks.shortLine);
}

DataBaseIdent VoMuPart::ident(std::int32_t id, std::int32_t offset) const
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnit, m_unit + offset);
}

void VoMuPart::readDWord(std::int32_t id, std::int32_t offset, std::uint32_t& value)
{
    std::uint32_t read = 0;
    int error = 0;
    if (m_database.getDWord(ident(id, offset), read, error)) {
        value = read;
    }
}

DataBaseIdent VoMuPart::leverIdent(std::int32_t lever) const
{
    return DataBaseIdent(kMuLeverData, DataBaseIdent::kOwnUnit, m_unit * 8 + lever);
}

VoMuInitSend::VoMuInitSend(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                           DataBaseAccess database)
    : VoMuPart("VoMuInitSend", net, moduleNumber, database), m_time(50), m_sendFlag(false)
{
    MuInitItem record;
    if (table.initRecords().find(net, moduleNumber, record)) {
        m_time = static_cast<std::uint8_t>(record.m_lSendValue);
        m_sendFlag = record.m_bInitFlag;
    }
    m_sendFlag = m_sendFlag || table.isCommonInitFlag();
}

long VoMuInitSend::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!fills({m_source, 45, 48, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = mu::kInitSendCommand;
    buffer[1] = 0;
    buffer[2] = 0;
    buffer[mu::kSupervisionTimeByte] = m_time;
    buffer[4] = 100;
    buffer[mu::kInitFlagsByte] = static_cast<unsigned char>(((2 * 4) | 2) | (m_sendFlag ? mu::kInitFlag : 0));
    return kLength;
}

VoMuInitSync::VoMuInitSync(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuPart("VoMuInitSync", net, moduleNumber, database)
{
}

long VoMuInitSync::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!fills({m_source, 30, 33, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    const unsigned char frame[kLength] = {mu::kInitSyncCommand, 0, 1, 0, 1, 0};
    for (long i = 0; i < kLength; ++i) {
        buffer[i] = frame[i];
    }
    return kLength;
}

void VoMuLedFrame::load()
{
    if (hasElement()) {
        readDWord(kMuLedData, 0, m_leds);
    }
}

VoMuLeds::VoMuLeds(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuLedFrame("VoMuLeds", net, moduleNumber, database)
{
}

long VoMuLeds::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!fills({m_source, 40, 43, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = 0x00;
    for (int at = mu::kFirstLedByte; at < kLength; ++at) {
        buffer[at] = static_cast<unsigned char>(m_leds >> (8 * (at - mu::kFirstLedByte)));
    }
    return kLength;
}

VoSdeMuLeds::VoSdeMuLeds(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuLedFrame("VoSdeMuLeds", net, moduleNumber, database)
{
}

long VoSdeMuLeds::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!usable(buffer, length, kLength, toBuffer ? 44 : 52)) {
        return 0;
    }
    if (toBuffer) {
        buffer[0] = 0x00;
        buffer[mu::kFirstLedByte] = static_cast<unsigned char>(m_leds & kLedMask);
        return kLength;
    }
    m_leds = buffer[mu::kFirstLedByte] & kLedMask;
    m_database.setDWord(ident(kMuLedData), m_leds);
    return kLength;
}

VoMu3Leds::VoMu3Leds(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuLedFrame("VoMu3Leds", net, moduleNumber, database), m_secondLeds(0), m_flags(0), m_shutdownTime(0),
      m_blocked(false)
{
}

void VoMu3Leds::load()
{
    VoMuLedFrame::load();
    if (!hasElement()) {
        return;
    }
    readDWord(kMuLedData, 4, m_secondLeds);
    bool ok = false;
    const bool ready = m_database.getBool(ident(kMuVehicleReady), ok);
    const bool problem = m_database.getBool(ident(kMuNetworkProblem), ok);
    const bool relayMode = m_database.getBool(ident(kMuUseCloseOnLinkRelayMode), ok);
    m_flags = static_cast<std::uint8_t>((ready ? mu::kVehicleReadyFlag : 0) | (problem ? mu::kNetworkProblemFlag : 0) |
                                        (relayMode ? mu::kCloseOnLinkRelayModeFlag : 0));
    m_shutdownTime = static_cast<std::uint8_t>(m_database.getLong(ident(kOuShutdownTime), ok));
    m_blocked = m_database.getBool(ident(kBlockOutMuTraffic), ok);
}

long VoMu3Leds::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!fills({m_source, 50, 53, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = 0x00;
    zel::bytes::store32(buffer + mu::kFirstLedByte, m_leds);
    buffer[mu::kMu3SecondLedByte] = static_cast<unsigned char>(m_secondLeds);
    buffer[mu::kMu3FlagsByte] = m_flags;
    buffer[mu::kMu3ShutdownTimeByte] = m_shutdownTime;
    return kLength;
}

VoMuStatus::VoMuStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuPart("VoMuStatus", net, moduleNumber, database)
{
}

long VoMuStatus::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!takes({m_source, 36, 39, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    m_database.setDWord(ident(kMuStatusStatus), zel::bytes::load32(buffer));
    if (length < kLengthWithLayout) {
        return kLength;
    }
    m_database.setWord(ident(kMuStatusLayoutId), zel::bytes::load16(buffer + mu::kLayoutIdByte));
    return kLengthWithLayout;
}

VoSafeMuStatus::VoSafeMuStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuPart("VoSafeMuStatus", net, moduleNumber, database)
{
}

long VoSafeMuStatus::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!takes({m_source, 35, 38, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    m_database.setDWord(ident(kSafeMuStatus1), zel::bytes::load32(buffer));
    m_database.setDWord(ident(kSafeMuStatus2), littleEndianValue(buffer + mu::kStatusLength, 3));
    return kLength;
}
