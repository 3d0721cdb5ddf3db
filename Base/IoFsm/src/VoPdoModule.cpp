#include "IoFsm/VoPdoModule.h"

void VoPdoModule::sendPart(PDOBase& part, std::uint16_t functionCode, long room)
{
    m_transmitMail.functionCode = functionCode;
    m_transmitMail.length = static_cast<std::uint16_t>(part.serialize(m_transmitMail.data, room, true));
    sendCanMail(m_transmitMail);
}
