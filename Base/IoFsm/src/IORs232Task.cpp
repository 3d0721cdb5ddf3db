#include "IoFsm/IORs232Task.h"

#include <vector>

#include "Hw/DDSCom.h"
#include "Hw/OsShell.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

namespace {

constexpr std::int32_t kBaudRate = 19200;
constexpr std::int32_t kNoParity = 0;
constexpr std::int32_t kOneStopBit = 0;
constexpr std::int32_t kDataBits = 8;

} // namespace

IORs232Task::IORs232Task(std::int32_t portNumber)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_ownLine(new DDSCom(portNumber - 1, kBaudRate, kNoParity, kOneStopBit, kDataBits)), m_line(*m_ownLine),
      m_wait([](std::uint32_t milliseconds) { zel::hw::OsShell::instance()->OSH_sleep(milliseconds); })
{
    registerTask(OSH_createTask("IORs232Task", &Task::taskEntry, kSetup.priority, kSetup.stackSize, this, false));
}

IORs232Task::IORs232Task(IDDSCom& line, const Wait& wait)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()), m_line(line), m_wait(wait)
{
}

IORs232Task::~IORs232Task() = default;

void IORs232Task::send(std::uint8_t type, const std::uint8_t* data, long length)
{
    std::uint8_t packet[kPacketBuffer];
    if (length < 0 || length + 1 > kPacketBuffer || (length > 0 && data == nullptr)) {
        DebugInfo::reportAssertValue("IORs232Task", 112, static_cast<std::int32_t>(length));
        return;
    }
    packet[0] = type;
    for (long i = 0; i < length; ++i) {
        packet[1 + i] = data[i];
    }
    std::uint8_t frame[kFrameBuffer];
    const long framed = VoIoDccmDataParser::frame(packet, length + 1, frame, kFrameBuffer);
    if (framed < 0) {
        DebugInfo::reportAssertValue("IORs232Task", 107, static_cast<std::int32_t>(length));
        return;
    }
    m_line.write(frame, static_cast<std::int32_t>(framed));
}

void IORs232Task::receiveOnce()
{
    std::uint8_t bytes[VoIoDccmDataParser::kBufferSize];
    // Wait for the first byte, then take what else is there at once.
    std::int32_t count = m_line.readTimeout(bytes, 1, kLineWaitMs);
    if (count < 0) {
        m_wait(kLineWaitMs);
        return;
    }
    if (count == 0) {
        return;
    }
    const std::int32_t more = m_line.readTimeout(bytes + 1, static_cast<std::int32_t>(m_parser.freeBytes() - 1), 0);
    count += more > 0 ? more : 0;
    std::vector<VoIoDccmPacket> packets;
    m_parser.parse(bytes, count, packets);
    for (const VoIoDccmPacket& packet : packets) {
        if (m_receiver) {
            m_receiver(packet);
        }
    }
}

void IORs232Task::run()
{
    for (;;) {
        receiveOnce();
    }
}
