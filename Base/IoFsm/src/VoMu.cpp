#include "IoFsm/VoMu.h"

#include "Base/iomodules/MuLayout.h"

namespace {

const VoMuModule::Lines kVoMuLines = {62, 70, 110, 115};
const VoMuModule::Lines kVoMu3Lines = {57, 65, 108, 113};

} // namespace

template <class Leds, class Levers>
VoLeverMu<Leds, Levers>::VoLeverMu(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber,
                                   const char* source, const Lines& lines, bool subTyped, zel::io::IIoTable& table,
                                   DataBaseAccess database)
    : VoMuModule(process, net, moduleNumber, source, lines, table, database), m_leds(net, moduleNumber, database),
      m_status(net, moduleNumber, database), m_levers(net, moduleNumber, database), m_subTyped(subTyped),
      m_leversReceived(false)
{
    connect(mu::kLeverFunction, false);
    connect(mu::kTextReplyFunction, true);
    connect(mu::kStatusFunction, true);
}

template <class Leds, class Levers>
bool VoLeverMu<Leds, Levers>::startCycle()
{
    m_leversReceived = false;
    return false;
}

template <class Leds, class Levers>
void VoLeverMu<Leds, Levers>::writeOutputs()
{
    m_leds.load();
    if (!m_leds.isBlocked()) {
        sendFrame(mu::kLedFunction, m_leds, Leds::kLength);
    }
}

template <class Leds, class Levers>
void VoLeverMu<Leds, Levers>::onPdo(CanMail& mail)
{
    switch (mail.functionCode) {
    case mu::kLeverFunction:
        if ((!m_subTyped || (mail.length > 0 && mail.data[0] == mu::kLeverSubType)) &&
            m_levers.serialize(mail.data, mail.length, false) != 0) {
            m_leversReceived = true;
        }
        break;
    case mu::kTextReplyFunction:
        onTextReply(mail);
        break;
    case mu::kStatusFunction:
        m_status.serialize(mail.data, mail.length, false);
        break;
    default:
        reportUnknownPdo(mail);
        break;
    }
}

template class VoLeverMu<VoMuLeds, VoMuLevers>;
template class VoLeverMu<VoMu3Leds, VoMu3Levers>;

VoMu::VoMu(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool, zel::io::IIoTable& table,
           DataBaseAccess database)
    : VoLeverMu(process, net, moduleNumber, "VoMu", kVoMuLines, true, table, database)
{
}

VoMu3::VoMu3(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool, zel::io::IIoTable& table,
             DataBaseAccess database)
    : VoLeverMu(process, net, moduleNumber, "VoMu3", kVoMu3Lines, false, table, database)
{
}
