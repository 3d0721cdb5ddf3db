#include "IoFsm/VoMuLeverParts.h"

#include "ZelBasic/ByteOrder.h"
namespace {

std::int32_t muSigned(unsigned char byte) { return static_cast<std::int8_t>(byte); }

} // namespace

VoMuLeverFrame::VoMuLeverFrame(const char* source, std::int32_t net, std::int32_t moduleNumber,
                               DataBaseAccess database, bool subType, int levers, std::uint8_t statusMask,
                               bool button)
    : VoMuPart(source, net, moduleNumber, database), m_subType(subType), m_leverCount(levers),
      m_statusMask(statusMask), m_button(button), m_levers(), m_status(0), m_buttons(0)
{
}

long VoMuLeverFrame::length() const { return (m_subType ? 1 : 0) + m_leverCount + 1 + (m_button ? 1 : 0); }

long VoMuLeverFrame::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!usable(buffer, length, this->length(), toBuffer ? 60 : 45)) {
        return 0;
    }
    unsigned char* bytes = buffer + (m_subType ? 1 : 0);
    if (toBuffer) {
        if (m_subType) {
            buffer[0] = 0;
        }
        for (int i = 0; i < m_leverCount; ++i) {
            bytes[i] = static_cast<unsigned char>(m_levers[i]);
        }
        bytes[m_leverCount] = m_status;
        if (m_button) {
            bytes[m_leverCount + 1] = m_buttons;
        }
        return this->length();
    }
    for (int i = 0; i < m_leverCount; ++i) {
        m_levers[i] = muSigned(bytes[i]);
        m_database.setLong(leverIdent(i), m_levers[i]);
    }
    m_status = static_cast<std::uint8_t>(bytes[m_leverCount] & m_statusMask);
    m_database.setWord(ident(kMuStatusData), m_status);
    if (m_button) {
        m_buttons = bytes[m_leverCount + 1];
        m_database.setDWord(ident(kMuLeverButtonData), m_buttons);
    }
    return this->length();
}

VoMuLevers::VoMuLevers(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuLeverFrame("VoMuLevers", net, moduleNumber, database, true, 4, 0x3F, false)
{
}

VoSdeMuLevers::VoSdeMuLevers(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuLeverFrame("VoSdeMuLevers", net, moduleNumber, database, true, 6, 0xFF, false)
{
}

VoMu3Levers::VoMu3Levers(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoMuLeverFrame("VoMu3Levers", net, moduleNumber, database, false, 6, 0x1F, true)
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
        buffer[0] = 1;
        buffer[1] = static_cast<unsigned char>(m_levers[0]);
        buffer[2] = static_cast<unsigned char>(m_levers[1]);
        zel::bytes::store16(buffer + 3, m_jogDial);
        buffer[5] = m_counter;
        return kLength;
    }
    for (int i = 0; i < 2; ++i) {
        m_levers[i] = muSigned(buffer[1 + i]);
        m_database.setLong(leverIdent(6 + i), m_levers[i]);
    }
    m_jogDial = zel::bytes::load16(buffer + 3);
    m_counter = static_cast<std::uint8_t>(buffer[5] & 0x7F);
    m_database.setLong(ident(kMuJogDial), m_jogDial);
    m_database.setLong(ident(kMuMessageCounter), m_counter);
    return kLength;
}
