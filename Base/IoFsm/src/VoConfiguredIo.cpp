/*
 * Sends an I/O module its configuration and ties the module to a poll item. configure() packs the
 * message into a local buffer, downloads it to the device over SDO and then subscribes to the poll
 * item of its net; isOwnPollChange() tells whether an incoming order concerns this module.
 * Failures are reported under the source name and lines held in the configuration.
 */
#include "IoFsm/VoConfiguredIo.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientDownload.h"
#include "ZelGeneral/canopen/ZelTextBufferAdapter.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {
constexpr long kConfiguredIoMessageRoom = 100;
}

VoConfiguredIo::VoConfiguredIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber,
                               zel::io::IIoTable& table, DataBaseAccess database,
                               zel::can_open::ICanOpenSDOClientDownload* download,
                               const Configuration& configuration)
    : VoPdoModule(process, net, moduleNumber, ZelString(), -1, table,
                  {configuration.source, configuration.sdoLine, configuration.emergencyLine}),
      m_configuration(configuration),
      m_database(database), m_download(download), m_configured(false), m_net(static_cast<std::uint16_t>(net)),
      m_moduleNumber(moduleNumber)
{
}

VoConfiguredIo::~VoConfiguredIo() = default;

std::int32_t VoConfiguredIo::pollItem() const
{
    // Any net but 0 gets the item of net 1; configure() turns higher nets away before asking.
    return m_net == 0 ? m_configuration.pollItemNet0 : m_configuration.pollItemNet1;
}

void VoConfiguredIo::configure(PDOBase& message)
{
    unsigned char bytes[kConfiguredIoMessageRoom] = {};
    const long length = message.serialize(bytes, kConfiguredIoMessageRoom, true);
    zel::can_open::ZelTextBufferGetCharAdapter source(reinterpret_cast<char*>(bytes),
                                                      static_cast<std::int32_t>(length));
    // A client handed to the constructor takes precedence over the factory's.
    zel::can_open::ICanOpenSDOClientDownload& download =
        m_download != nullptr ? *m_download : zel::can_open::CanOpenSDOFactory::instance()->getDownloadClient();
    const std::uint32_t size = static_cast<std::uint32_t>(length);
    m_configured = download.blockDownload(m_net, m_moduleNumber, m_configuration.index, 0, source, &size);
    if (!m_configured) {
        DebugInfo::reportAssertValue(m_configuration.source, m_configuration.failedLine, m_moduleNumber);
    }
    // A failed download does not stop the subscription, but a net above 1 does, as the
    // configuration holds poll items for two nets only. A negative net wraps to a large unsigned
    // number and ends here too.
    if (m_net > 1) {
        DebugInfo::reportAssertValue(m_configuration.source, m_configuration.netLine, m_net);
        return;
    }
    m_database.subscribe(
        DataBaseIdent(pollItem(), DataBaseIdent::kOwnUnit, m_moduleNumber - m_configuration.firstModuleNumber),
        getProcessIdent(), true, true);
}

bool VoConfiguredIo::isOwnPollChange(const DbParamOrder& order) const
{
    const DataBaseIdent ident = order.getDataBaseIdent();
    // Reverses the index used in the subscription: with a first module of 17, module 19 subscribes
    // to index 2, and 2 + 17 = 19.
    return (ident.id == m_configuration.pollItemNet0 || ident.id == m_configuration.pollItemNet1) &&
           ident.index + m_configuration.firstModuleNumber == m_moduleNumber;
}

void VoConfiguredIo::reportUnknownFunction(std::uint16_t functionCode) const
{
    DebugInfo::reportAssertValue(m_configuration.source, m_configuration.functionLine, functionCode);
}

