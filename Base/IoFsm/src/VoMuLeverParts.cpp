#include "IoFsm/VoMuLeverParts.h"

#include "ZelBasic/ByteOrder.h"
namespace {

std::int32_t muSigned(unsigned char byte) { return static_cast<std::int8_t>(byte); }

} // namespace

VoMuLeverFrame::VoMuLeverFrame(const char* source, std::int32_t net, std::int32_t moduleNumber,
                               DataBaseAccess database, const mu::LeverFrame& frame)
    : VoMuPart(source, net, moduleNumber, database), m_frame(frame), m_levers(), m_status(0), m_buttons(0)
{
}

long VoMuLeverFrame::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!usable(buffer, length, m_frame.length(), toBuffer ? 60 : 45)) {
        return 0;
    }
    unsigned char* levers = buffer + m_frame.firstLever();
    if (toBuffer) {
        if (m_frame.subTyped) {
            buffer[0] = mu::kLeverSubType;
        }
        for (int i = 0; i < m_frame.levers; ++i) {
            levers[i] = static_cast<unsigned char>(m_levers[i]);
        }
        buffer[m_frame.statusByte()] = m_status;
        if (m_frame.buttons) {
            buffer[m_frame.buttonByte()] = m_buttons;
        }
        return m_frame.length();
    }
    for (int i = 0; i < m_frame.levers; ++i) {
        m_levers[i] = muSigned(levers[i]);
        m_database.setLong(leverIdent(i), m_levers[i]);
    }
    m_status = static_cast<std::uint8_t>(buffer[m_frame.statusByte()] & m_frame.statusMask);
    m_database.setWord(ident(kMuStatusData), m_status);
    if (m_frame.buttons) {
        m_buttons = buffer[m_frame.buttonByte()];
        m_database.setDWord(ident(kMuLeverButtonData), m_buttons);
    }
    return m_frame.length();
}

VoMuLevers::VoMuLevers(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuLeverFrame("VoMuLevers", net, moduleNumber, database, mu::kMuLevers)
{
}

VoSdeMuLevers::VoSdeMuLevers(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuLeverFrame("VoSdeMuLevers", net, moduleNumber, database, mu::kSdeMuLevers)
{
}

VoMu3Levers::VoMu3Levers(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuLeverFrame("VoMu3Levers", net, moduleNumber, database, mu::kMu3Levers)
{
}

VoSdeMuTramLevers::VoSdeMuTramLevers(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuPart("VoSdeMuTramLevers", net, moduleNumber, database), m_levers(), m_jogDial(0), m_counter(0)
{
}

long VoSdeMuTramLevers::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!usable(buffer, length, kLength, toBuffer ? 55 : 40)) {
        return 0;
    }
    if (toBuffer) {
        buffer[0] = mu::kJogDialSubType;
        for (int i = 0; i < mu::kJogDialLevers; ++i) {
            buffer[1 + i] = static_cast<unsigned char>(m_levers[i]);
        }
        zel::bytes::store16(buffer + mu::kJogDialByte, m_jogDial);
        buffer[mu::kMessageCounterByte] = m_counter;
        return kLength;
    }
    for (int i = 0; i < mu::kJogDialLevers; ++i) {
        m_levers[i] = muSigned(buffer[1 + i]);
        m_database.setLong(leverIdent(mu::kJogDialFirstLever + i), m_levers[i]);
    }
    m_jogDial = zel::bytes::load16(buffer + mu::kJogDialByte);
    m_counter = static_cast<std::uint8_t>(buffer[mu::kMessageCounterByte] & mu::kMessageCounterMask);
    m_database.setLong(ident(kMuJogDial), m_jogDial);
    m_database.setLong(ident(kMuMessageCounter), m_counter);
    return kLength;
}
