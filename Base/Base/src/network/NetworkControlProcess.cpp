#include "Base/network/NetworkControlProcess.h"

#include "Base/module/CurrentModule.h"
#include "Base/network/NetworkControlMail.h"
#include "Hw/HwModulePerformance.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/network/NetworkInterfaceManager.h"

namespace rir::network {

using zel::network::EthernetInterfaceList;
using zel::network::IEthernetInterface;
using zel::network::INetworkInterfaceManager;
using zel::network::NetworkInterfaceAddresses;
using zel::network::IWLANInterface;
using zel::network::NetworkHostAddress;

namespace {

const char kSource[] = "Base\\Base\\Source\\NetworkControlProcess";

constexpr std::int32_t kSlotItems[2][5] = {{-202, -203, -204, -205, -206}, {-209, -210, -211, -212, -213}};
constexpr std::int32_t kWlanAddressItems[3] = {-216, -217, -218};
constexpr std::int32_t kWlanType = -219;
constexpr std::int32_t kWlanStatus = -220;
constexpr std::int32_t kWlanSsid = -221;
constexpr std::int32_t kWlanKey = -222;
constexpr std::int32_t kWlanInfrastructureMode = -223;
constexpr std::int32_t kWlanAuthenticationMode = -224;
constexpr std::int32_t kWlanEncryptionType = -225;
constexpr std::int32_t kWlanChannel = -226;

constexpr std::uint32_t address(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    return (a << 24) | (b << 16) | (c << 8) | d;
}

constexpr std::uint32_t kDefaultMask = address(255, 255, 255, 0);
constexpr std::uint32_t kDefaultGateway = address(192, 168, 100, 1);
constexpr std::uint32_t kLoopback = address(127, 0, 0, 1);

// The program's interface lists behind the manager's interface.
class ProgramInterfaces : public INetworkInterfaceManager {
public:
    void getInterfaces(zel::network::NetworkInterfaceList& interfaces) override
    {
        manager().getInterfaces(interfaces);
    }
    void getEthernetInterfaces(EthernetInterfaceList& interfaces) override
    {
        manager().getEthernetInterfaces(interfaces);
    }
    void getWLANInterfaces(zel::network::WLANInterfaceList& interfaces) override
    {
        manager().getWLANInterfaces(interfaces);
    }
    bool findEthernetInterface(std::int32_t instance, IEthernetInterface*& interface) override
    {
        return manager().findEthernetInterface(instance, interface);
    }
    bool findWLANInterface(std::int32_t instance, IWLANInterface*& interface) override
    {
        return manager().findWLANInterface(instance, interface);
    }

private:
    static zel::network::NetworkInterfaceManager& manager()
    {
        return *zel::network::NetworkInterfaceManager::instance();
    }
};

// The Ethernet interfaces that are not loopback ones, in the manager's order.
std::vector<IEthernetInterface*> ethernetPorts(INetworkInterfaceManager& interfaces, bool loopback)
{
    EthernetInterfaceList list;
    interfaces.getEthernetInterfaces(list);
    std::vector<IEthernetInterface*> ports;
    for (IEthernetInterface* port : list) {
        if (port != nullptr && (port->getType() == ETH_LOOPBACK) == loopback) {
            ports.push_back(port);
        }
    }
    return ports;
}

ZelString text8(const ZelStringUC& text)
{
    ZelString out;
    text.toLatin1(out);
    return out;
}

} // namespace

std::int32_t NetworkControlProcess::processIdOf(std::int32_t moduleType)
{
    return valueForModuleType(moduleType, {-100, -101, -102}, -2);
}

std::uint32_t NetworkControlProcess::defaultAddressOf(std::int32_t moduleNumber)
{
    switch (moduleNumber) {
    case 0:
    case 1:
    case 2:
    case 3:
        return address(192, 168, 100, 30 + static_cast<std::uint32_t>(moduleNumber));
    case 7:
        return address(192, 168, 100, 10);
    case 10:
    case 11:
    case 12:
        return address(192, 168, 100, 20 + static_cast<std::uint32_t>(moduleNumber - 10));
    default:
        return 0;
    }
}

NetworkControlProcess::NetworkControlProcess(bool interface1FromDatabase, bool interface2FromDatabase,
                                             INetworkInterfaceManager* interfaces, ZelDataBase* database,
                                             std::int32_t moduleNumber, std::int32_t processId)
    : ZelProcess(processId != 0 ? processId : processIdOf(currentModuleType()), kSetup, "NetworkControlProcess",
                 nullptr, false),
      m_ownInterfaces(interfaces == nullptr ? std::make_unique<ProgramInterfaces>() : nullptr),
      m_interfaces(interfaces != nullptr ? *interfaces : *m_ownInterfaces),
      m_database(database),
      m_moduleNumber(moduleNumber >= 0 ? moduleNumber : currentModuleNumber())
{
    const bool fromDatabase[2] = {interface1FromDatabase, interface2FromDatabase};
    for (int i = 0; i < 2; ++i) {
        Slot slot;
        slot.addressItem = kSlotItems[i][0];
        slot.maskItem = kSlotItems[i][1];
        slot.gatewayItem = kSlotItems[i][2];
        slot.typeItem = kSlotItems[i][3];
        slot.statusItem = kSlotItems[i][4];
        slot.configuredFromDatabase = fromDatabase[i];
        m_slots.push_back(slot);
    }
}

NetworkControlProcess::~NetworkControlProcess() = default;

void NetworkControlProcess::run()
{
    setUp();
    ZelMail mail;
    for (;;) {
        if (!receiveTimeout(mail, kStatusPeriodMs)) {
            writeStatus();
        } else if (mail.getMsgId() == NetworkControlMail::kMessageId) {
            NetworkControlMail order;
            order.fromMail(mail);
            if (order.getCommand() == NetworkControlMail::kReconnectWlan) {
                connectWlan();
            }
        } else if (mail.getMsgId() == DbParamOrder::kMessageId) {
            DbParamOrder order;
            order.fromMail(mail);
            handleChange(order);
        }
    }
}

void NetworkControlProcess::setUp()
{
    if (m_moduleNumber == controlunit::kCciModule) {
        setUpWlan();
    }
    setUpEthernet();
    setUpLoopback();
    subscribeAddressItems();
}

void NetworkControlProcess::readAddresses(const std::int32_t items[3], std::int32_t element, NetworkInterfaceAddresses& out)
{
    DataBaseAccess database(m_database);
    NetworkHostAddress* parts[3] = {&out.ipAddress, &out.netMask, &out.defaultGateway};
    for (int i = 0; i < 3; ++i) {
        std::uint32_t value = 0;
        int error = 0;
        if (database.getDWord(DataBaseIdent(items[i], DataBaseIdent::kOwnUnit, element), value, error)) {
            *parts[i] = NetworkHostAddress(value);
        }
    }
}

void NetworkControlProcess::setUpWlan()
{
    if (!m_interfaces.findWLANInterface(0, m_wlan) || m_wlan == nullptr) {
        m_wlan = nullptr;
        return;
    }
    m_wlanPresent = true;
    DataBaseAccess(m_database).setLong(DataBaseIdent(kWlanType, DataBaseIdent::kOwnUnit, 0),
                                       m_wlan->getControllerType());
    readAddresses(kWlanAddressItems, 0, m_wlanConfiguration);
    m_wlan->setIpConfiguration(m_wlanConfiguration);
    connectWlan();
}

void NetworkControlProcess::connectWlan()
{
    if (!m_wlanPresent) {
        return;
    }
    DataBaseAccess database(m_database);
    auto number = [&](std::int32_t id, std::int32_t fallback) {
        bool ok = false;
        const std::int32_t value = database.getLong(DataBaseIdent(id, DataBaseIdent::kOwnUnit, 0), ok);
        return ok ? value : fallback;
    };
    auto text = [&](std::int32_t id) {
        bool ok = false;
        ZelStringUC value;
        database.getStringUC(DataBaseIdent(id, DataBaseIdent::kOwnUnit, 0), ok, value);
        return ok ? text8(value) : ZelString();
    };
    m_wlanSettings.ssid = text(kWlanSsid);
    m_wlanSettings.infrastructureMode = number(kWlanInfrastructureMode, 0);
    m_wlanSettings.authenticationMode = number(kWlanAuthenticationMode, 0);
    m_wlanSettings.encryptionType = number(kWlanEncryptionType, 0);
    m_wlanSettings.encryptionKey = text(kWlanKey);
    m_wlanSettings.channel = number(kWlanChannel, 1);
    // Configuring the adapter with its settings is what connects it.
    m_wlan->configure(m_wlanSettings);
}

void NetworkControlProcess::setUpEthernet()
{
    const std::vector<IEthernetInterface*> ports = ethernetPorts(m_interfaces, false);
    DataBaseAccess database(m_database);
    for (std::size_t index = 0; index < m_slots.size(); ++index) {
        if (index >= ports.size()) {
            continue;
        }
        Slot& slot = m_slots[index];
        slot.interface = ports[index];
        slot.found = true;
        database.setLong(DataBaseIdent(slot.typeItem, DataBaseIdent::kOwnUnit, m_moduleNumber),
                         slot.interface->getType());
        if (slot.configuredFromDatabase) {
            const std::int32_t items[3] = {slot.addressItem, slot.maskItem, slot.gatewayItem};
            readAddresses(items, m_moduleNumber, slot.configuration);
        } else if (index == 1) {
            DebugInfo::reportAssertFormatted(kSource, __LINE__, "Interface 2 found but not configured");
        } else {
            const std::uint32_t own = defaultAddressOf(m_moduleNumber);
            if (own == 0) {
                DebugInfo::reportAssertFormatted(kSource, __LINE__, "Module %d trying to set IP-address",
                                                 static_cast<int>(m_moduleNumber));
            }
            slot.configuration.ipAddress = NetworkHostAddress(own);
            slot.configuration.netMask = NetworkHostAddress(kDefaultMask);
            slot.configuration.defaultGateway = NetworkHostAddress(kDefaultGateway);
            database.setDWord(DataBaseIdent(slot.addressItem, DataBaseIdent::kOwnUnit, m_moduleNumber), own);
            database.setDWord(DataBaseIdent(slot.maskItem, DataBaseIdent::kOwnUnit, m_moduleNumber), kDefaultMask);
            database.setDWord(DataBaseIdent(slot.gatewayItem, DataBaseIdent::kOwnUnit, m_moduleNumber),
                              kDefaultGateway);
        }
        slot.interface->setIpConfiguration(slot.configuration);
    }
}

void NetworkControlProcess::setUpLoopback()
{
    const std::vector<IEthernetInterface*> loopbacks = ethernetPorts(m_interfaces, true);
    if (loopbacks.empty()) {
        return;
    }
    NetworkInterfaceAddresses configuration;
    configuration.ipAddress = NetworkHostAddress(kLoopback);
    configuration.netMask = NetworkHostAddress(kDefaultMask);
    loopbacks.front()->setIpConfiguration(configuration);
}

void NetworkControlProcess::subscribeAddressItems()
{
    DataBaseAccess database(m_database);
    for (const Slot& slot : m_slots) {
        if (!slot.found || !slot.configuredFromDatabase) {
            continue;
        }
        for (std::int32_t item : {slot.addressItem, slot.maskItem, slot.gatewayItem}) {
            database.subscribe(DataBaseIdent(item, DataBaseIdent::kOwnUnit, m_moduleNumber), getProcessIdent(),
                               false, true);
        }
    }
    if (m_wlanPresent && m_moduleNumber == controlunit::kCciModule) {
        for (std::int32_t item : kWlanAddressItems) {
            database.subscribe(DataBaseIdent(item, DataBaseIdent::kOwnUnit, 0), getProcessIdent(), false, true);
        }
    }
}

void NetworkControlProcess::writeStatus()
{
    DataBaseAccess database(m_database);
    for (const Slot& slot : m_slots) {
        if (slot.found) {
            database.setLong(DataBaseIdent(slot.statusItem, DataBaseIdent::kOwnUnit, m_moduleNumber),
                             slot.interface->getState());
        }
    }
    if (m_wlanPresent) {
        database.setLong(DataBaseIdent(kWlanStatus, DataBaseIdent::kOwnUnit, 0), m_wlan->getLinkValue());
    }
}

bool NetworkControlProcess::take(NetworkInterfaceAddresses& configuration, const std::int32_t items[3], std::int32_t id,
                                 std::uint32_t value)
{
    NetworkHostAddress* parts[3] = {&configuration.ipAddress, &configuration.netMask, &configuration.defaultGateway};
    for (int i = 0; i < 3; ++i) {
        if (items[i] == id) {
            if (parts[i]->getValue() == value) {
                return false;
            }
            *parts[i] = NetworkHostAddress(value);
            return true;
        }
    }
    return false;
}

void NetworkControlProcess::handleChange(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    const std::uint32_t value = order.getDWord();
    for (Slot& slot : m_slots) {
        const std::int32_t items[3] = {slot.addressItem, slot.maskItem, slot.gatewayItem};
        if (!slot.found || (id != items[0] && id != items[1] && id != items[2])) {
            continue;
        }
        if (take(slot.configuration, items, id, value)) {
            slot.interface->setIpConfiguration(slot.configuration);
        }
        break;
    }
    if (m_wlanPresent && take(m_wlanConfiguration, kWlanAddressItems, id, value)) {
        m_wlan->setIpConfiguration(m_wlanConfiguration);
    }
}

} // namespace rir::network
