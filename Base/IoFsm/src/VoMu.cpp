#include "IoFsm/VoMu.h"

namespace {

const VoMuModule::Lines kVoMuLines = {62, 70, 110, 115};
const VoMuModule::Lines kVoMu3Lines = {57, 65, 108, 113};

} // namespace

VoMu::VoMu(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool, zel::io::IIoTable& table,
           DataBaseAccess database)
    : VoMuModule(process, net, moduleNumber, "VoMu", kVoMuLines, table, database), m_leds(net, moduleNumber, database),
      m_status(net, moduleNumber, database), m_levers(net, moduleNumber, database), m_leversReceived(false)
{
    connect(3, false);
    connect(7, true);
    connect(9, true);
}

bool VoMu::startCycle()
{
    m_leversReceived = false;
    return false;
}

void VoMu::writeOutputs()
{
    m_leds.load();
    sendFrame(6, m_leds, VoMuLeds::kLength);
}

void VoMu::onPdo(CanMail& mail)
{
    switch (mail.functionCode) {
    case 3:
        if (mail.length > 0 && mail.data[0] == 0 && m_levers.serialize(mail.data, mail.length, false) != 0) {
            m_leversReceived = true;
        }
        break;
    case 7:
        onTextReply(mail);
        break;
    case 9:
        m_status.serialize(mail.data, mail.length, false);
        break;
    default:
        reportUnknownPdo(mail);
        break;
    }
}

VoMu3::VoMu3(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool, zel::io::IIoTable& table,
             DataBaseAccess database)
    : VoMuModule(process, net, moduleNumber, "VoMu3", kVoMu3Lines, table, database),
      m_leds(net, moduleNumber, database), m_status(net, moduleNumber, database),
      m_levers(net, moduleNumber, database), m_leversReceived(false)
{
    connect(3, false);
    connect(7, true);
    connect(9, true);
}

bool VoMu3::startCycle()
{
    m_leversReceived = false;
    return false;
}

void VoMu3::writeOutputs()
{
    m_leds.load();
    if (!m_leds.isBlocked()) {
        sendFrame(6, m_leds, VoMu3Leds::kLength);
    }
}

void VoMu3::onPdo(CanMail& mail)
{
    switch (mail.functionCode) {
    case 3:
        if (m_levers.serialize(mail.data, mail.length, false) != 0) {
            m_leversReceived = true;
        }
        break;
    case 7:
        onTextReply(mail);
        break;
    case 9:
        m_status.serialize(mail.data, mail.length, false);
        break;
    default:
        reportUnknownPdo(mail);
        break;
    }
}
