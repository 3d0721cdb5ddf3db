// NetworkControlProcess: gives the node's network interfaces their IPv4
// addresses and keeps them in step with the parameter database.
//
// At start: on the CCI module (number 7) the WLAN interface (its address
// items and its connection settings), then the two Ethernet interfaces
// (loopback ones left out), then the loopback interface (127.0.0.1). An
// Ethernet slot configured from the database takes the address, mask and
// gateway items of this module's element and follows their changes; slot 0
// not configured from the database takes the module's default address (and
// writes it into its items), slot 1 not configured is a failed check. Every
// 5 s the state of each found interface goes into its status item. A
// NetworkControlMail with command 1 connects the WLAN again.
//
//     slot 0 items  -202 address, -203 mask, -204 gateway, -205 type, -206 status
//     slot 1 items  -209 ..  -213
//     WLAN items    -216 .. -220, -221 SSID, -222 key, -223 infrastructure
//                   mode, -224 authentication, -225 encryption, -226 channel
#ifndef BASE_NETWORK_NETWORKCONTROLPROCESS_H
#define BASE_NETWORK_NETWORKCONTROLPROCESS_H

#include <cstdint>
#include <memory>
#include <vector>

#include "ZelGeneral/network/IWLANInterface.h"
#include "ZelGeneral/network/NetworkHostAddress.h"
#include "ZelGeneral/network/NetworkInterfaceManagerImpl.h"
#include "ZelGeneral/process/ZelProcess.h"

class DbParamOrder;
class ZelDataBase;

namespace rir::network {

class NetworkControlProcess : public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kNetworkControlProcess, StackSize{65536}, MailboxSize{100}};
    static constexpr std::uint32_t kStatusPeriodMs = 5000;

    struct Slot {
        zel::network::NetworkInterfaceAddresses configuration;
        zel::network::IEthernetInterface* interface = nullptr;
        std::int32_t addressItem;
        std::int32_t maskItem;
        std::int32_t gatewayItem;
        std::int32_t typeItem;
        std::int32_t statusItem;
        bool found = false;
        bool configuredFromDatabase;
    };

    // The process id of a module type: boom unit -100, display -101, CCI
    // -102, any other -2.
    static std::int32_t processIdOf(std::int32_t moduleType);
    // The default address of interface 1 of a module number, 0 when the
    // module has none.
    static std::uint32_t defaultAddressOf(std::int32_t moduleNumber);

    // The interface lists come from the manager (null: the program's), the
    // items from the database (null: the program's); neither is owned. The
    // module number -1 and the process id 0 take the node's own.
    NetworkControlProcess(bool interface1FromDatabase, bool interface2FromDatabase,
                          zel::network::INetworkInterfaceManager* interfaces = nullptr,
                          ZelDataBase* database = nullptr, std::int32_t moduleNumber = -1,
                          std::int32_t processId = 0);
    ~NetworkControlProcess() override;

    void run() override;

    const std::vector<Slot>& slots() const { return m_slots; }

private:
    void setUp();
    void setUpWlan();
    void connectWlan();
    void setUpEthernet();
    void setUpLoopback();
    void subscribeAddressItems();
    void writeStatus();
    void handleChange(const DbParamOrder& order);
    // Takes the value into the part of the configuration the id names;
    // true when the configuration changed.
    static bool take(zel::network::NetworkInterfaceAddresses& configuration, const std::int32_t items[3], std::int32_t id,
                     std::uint32_t value);
    void readAddresses(const std::int32_t items[3], std::int32_t element, zel::network::NetworkInterfaceAddresses& out);

    std::unique_ptr<zel::network::INetworkInterfaceManager> m_ownInterfaces;
    zel::network::INetworkInterfaceManager& m_interfaces;
    ZelDataBase* m_database;
    std::int32_t m_moduleNumber;
    std::vector<Slot> m_slots;
    zel::network::NetworkInterfaceAddresses m_wlanConfiguration;
    zel::network::WlanSettings m_wlanSettings;
    zel::network::IWLANInterface* m_wlan = nullptr;
    bool m_wlanPresent = false;
};

} // namespace rir::network

#endif
