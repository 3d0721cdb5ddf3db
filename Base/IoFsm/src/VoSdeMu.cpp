/*
 * Implements two MU units on one shared family class; they differ in source name, line numbers and
 * the status part they pass in. Lever frames share one function code and are told apart by their
 * first data byte. startCycle clears the two reception flags and onPdo sets them again.
 */
#include "IoFsm/VoSdeMu.h"

#include "Base/iomodules/MuLayout.h"

namespace {

// The text reply line is unused: these units send no text replies.
const VoMuModule::Lines kVoSdeMuLines = {0, 60, 101, 106};
const VoMuModule::Lines kVoSafeMuLines = {0, 59, 100, 105};

} // namespace

VoSdeMuFamily::VoSdeMuFamily(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber,
                             const char* source, const Lines& lines, zel::io::IIoTable& table,
                             DataBaseAccess database, std::unique_ptr<PDOBase> status)
    : VoMuModule(process, net, moduleNumber, source, lines, table, database), m_leds(net, moduleNumber, database),
      m_statusPart(std::move(status)), m_levers(net, moduleNumber, database),
      m_tramLevers(net, moduleNumber, database), m_leversReceived(false), m_tramLeversReceived(false)
{
    connect(mu::kLeverFunction, false);
    connect(mu::kStatusFunction, true);
}

bool VoSdeMuFamily::startCycle()
{
    m_leversReceived = false;
    m_tramLeversReceived = false;
    return false;
}

void VoSdeMuFamily::writeOutputs()
{
    // The LED states are loaded first, so that the frame sent next carries the current ones.
    m_leds.load();
    sendFrame(mu::kLedFunction, m_leds, VoSdeMuLeds::kLength);
}

void VoSdeMuFamily::onPdo(CanMail& mail)
{
    switch (mail.functionCode) {
    case mu::kLeverFunction:
        // An empty frame has no subtype byte, so it is left before data[0] is looked at.
        if (mail.length == 0) {
            break;
        }
        if (mail.data[0] == mu::kLeverSubType) {
            // The serialize call stands left of the || so that it runs for each frame; with the
            // operands swapped, a flag already set would skip decoding. A refused frame returns 0
            // but does not undo an earlier good one in the same cycle.
            m_leversReceived = m_levers.serialize(mail.data, mail.length, false) != 0 || m_leversReceived;
        } else if (mail.data[0] == mu::kJogDialSubType) {
            m_tramLeversReceived = m_tramLevers.serialize(mail.data, mail.length, false) != 0 || m_tramLeversReceived;
        }
        break;
    case mu::kStatusFunction:
        m_statusPart->serialize(mail.data, mail.length, false);
        break;
    default:
        reportUnknownPdo(mail);
        break;
    }
}

VoSdeMu::VoSdeMu(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool,
                 zel::io::IIoTable& table, DataBaseAccess database)
    : VoSdeMuFamily(process, net, moduleNumber, "VoSdeMu", kVoSdeMuLines, table, database,
                    std::unique_ptr<PDOBase>(new VoMuStatus(net, moduleNumber, database)))
{
}

VoSafeMu::VoSafeMu(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool,
                   zel::io::IIoTable& table, DataBaseAccess database)
    : VoSdeMuFamily(process, net, moduleNumber, "VoSafeMu", kVoSafeMuLines, table, database,
                    std::unique_ptr<PDOBase>(new VoSafeMuStatus(net, moduleNumber, database)))
{
}
