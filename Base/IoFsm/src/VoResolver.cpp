/*
 * Drives a resolver module: init sends two settings frames, and each cycle then collects the
 * values frame, the analog frame and, if in use, a second frame. startCycle clears the reception
 * flags, onPdo decodes a frame and sets its flag, and isInputComplete combines the flags with the
 * latest status. The second frame holds either the encoder or the fifth resolver.
 */
#include "IoFsm/VoResolver.h"

#include "Base/iomodules/ResolverLayout.h"
#include "Base/iotable/IoTable.h"
#include "ZelBasic/DebugInfo.h"

VoResolver::VoResolver(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber,
                       zel::io::IIoTable& table, DataBaseAccess database)
    : VoModule(process, net, moduleNumber, ZelString("VoResolver"), kModuleType, table, {"VOResolver", 126, 131}),
      m_status(net, moduleNumber, database), m_init(net, moduleNumber, table),
      m_resolver(net, moduleNumber, table, ownerIdent(process), database),
      m_encoder(net, moduleNumber, table, ownerIdent(process), database),
      m_ain(net, moduleNumber, table, ownerIdent(process), database), m_resolverReceived(false),
      m_secondReceived(false), m_analogReceived(false)
{
    connect(resolver::kValuesFunction, false);
    connect(resolver::kEncoderFunction, false);
    connect(resolver::kAnalogInFunction, false);
    connect(resolver::kStatusFunction, true);
    // With neither encoder nor fifth resolver no second frame is expected. The flag is set once
    // here and startCycle leaves it alone, so isInputComplete does not wait for that frame.
    if (!hasSecondPdo()) {
        m_secondReceived = true;
    }
}

VoResolver::~VoResolver() = default;

std::unique_ptr<IOBase> VoResolver::create(IIoModuleOwner& owner, std::int32_t net, std::int32_t moduleNumber, bool)
{
    return std::unique_ptr<IOBase>(
        new VoResolver(&owner, net, moduleNumber, *zel::io::GlobalIoTableProvider::instance()->getIoTable()));
}

bool VoResolver::hasSecondPdo() const { return m_encoder.isUsed() || m_resolver.isUsed(4); }

void VoResolver::init()
{
    m_transmitMail.functionCode = resolver::kMessageFunction;
    m_transmitMail.length = static_cast<std::uint16_t>(m_init.serialize(m_transmitMail.data, 8, true));
    sendCanMail(m_transmitMail);
    // The same mail object serves both frames, so the first has to be sent before it is filled
    // again.
    m_transmitMail.functionCode = resolver::kSyncSettingsFunction;
    m_transmitMail.length = static_cast<std::uint16_t>(m_initSync.serialize(m_transmitMail.data, 8, true));
    sendCanMail(m_transmitMail);
}

bool VoResolver::startCycle()
{
    m_resolverReceived = false;
    m_analogReceived = false;
    if (hasSecondPdo()) {
        m_secondReceived = false;
    }
    return false;
}

void VoResolver::onPdo(CanMail& mail)
{
    const long length = mail.length;
    switch (mail.functionCode) {
    case resolver::kValuesFunction:
        m_resolver.serialize(mail.data, length, false);
        m_resolverReceived = true;
        break;
    case resolver::kEncoderFunction:
        // The encoder is asked first, matching its precedence in the parts. If neither input is
        // used, the frame is dropped and the flag left as it is.
        if (m_encoder.isUsed()) {
            m_encoder.serialize(mail.data, length, false);
            m_secondReceived = true;
        } else if (m_resolver.isUsed(4)) {
            m_resolver.unpackFifth(mail.data, length);
            m_secondReceived = true;
        }
        break;
    case resolver::kAnalogInFunction:
        m_ain.serialize(mail.data, length, false);
        m_analogReceived = true;
        break;
    case resolver::kStatusFunction:
        // Status sets no reception flag. Completeness does not wait for it, and isInputComplete
        // works with the last status received.
        m_status.serialize(mail.data, length, false);
        break;
    default:
        DebugInfo::reportAssertValue("VOResolver", 80, mail.functionCode);
        break;
    }
}

bool VoResolver::isInputComplete()
{
    for (int i = 0; i < VoResResolver::kChannels; ++i) {
        // Status bits count from 1, so channel 0 looks at bit 1 and channel 4 at bit 5; a set bit
        // takes the channel's good status away.
        m_resolver.setStatus(i, m_resolverReceived && m_status.getChannelBit(i + 1) == 0);
    }
    m_encoder.setStatus(m_secondReceived && !m_status.isByte2OutOfRange());
    m_ain.setStatus(m_analogReceived && !m_status.isByte1OutOfRange());
    // Only missing frames hold up the result. A channel marked bad by the status still counts as
    // received, and its item carries the bad status.
    return m_resolverReceived && m_secondReceived && m_analogReceived;
}

void VoResolver::onParameterChange(DbParamOrder& order)
{
    m_resolver.onParameterChange(order);
    m_encoder.onParameterChange(order);
    m_ain.onParameterChange(order);
}
