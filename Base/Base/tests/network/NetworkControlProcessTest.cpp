// The network control process as a real process over fake interfaces and a
// stand-alone database of the base items: default and database addresses,
// the loopback, the WLAN of the CCI module, address changes, the status
// poll and the failed checks of the set-up.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/items/BaseDbTable.h"
#include "Base/network/NetworkControlMail.h"
#include "Base/network/NetworkControlProcess.h"
#include "Hw/HwModulePerformance.h"
#include "process/OwnProcess.h"
#include "support/PrintCapture.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/network/IEthernetInterface.h"
#include "ZelGeneral/network/IWLANInterface.h"
#include "ZelGeneral/network/MACAddress.h"
#include "ZelGeneral/process/MailServer.h"
#include "database/StandAloneTestSupport.h"
#include "process/ProcessTestSupport.h"

namespace {

using namespace zel::network;
using rir::network::NetworkControlMail;
using rir::network::NetworkControlProcess;

// Packs the first octet into the top byte: ip(192, 168, 100, 10) is 0xC0A8640A. The octets are not
// masked, so each must lie in 0 to 255; a larger one would run into the bits of its neighbour.
constexpr std::uint32_t ip(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    return (a << 24) | (b << 16) | (c << 8) | d;
}

// What the fakes were given, shared with the process thread.
struct Applied {
    std::mutex mutex;
    // Every configuration in the order it was applied. The process thread appends while the test
    // thread reads, so access goes through the three methods, which take the mutex.
    std::vector<NetworkInterfaceAddresses> configurations;

    void add(const NetworkInterfaceAddresses& configuration)
    {
        std::lock_guard<std::mutex> lock(mutex);
        configurations.push_back(configuration);
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return configurations.size();
    }
    NetworkInterfaceAddresses last()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return configurations.empty() ? NetworkInterfaceAddresses() : configurations.back();
    }
};

class NoStatistics : public IEthernetInterfaceStatistics {
public:
    DDEthernetStatistics getStatistics() override { return DDEthernetStatistics(); }
};

// An Ethernet port with a fixed type and state. It records each address configuration and gives
// the latest one back when asked, so the process reads what it last wrote; routes are dropped.
class FakeEthernet : public IEthernetInterface {
public:
    FakeEthernet(std::int32_t type, std::int32_t state) : m_type(type), m_state(state) {}

    void setIpConfiguration(const NetworkInterfaceAddresses& configuration) override { applied.add(configuration); }
    void getIpConfiguration(NetworkInterfaceAddresses& configuration) override { configuration = applied.last(); }
    void setRoutes(const RouteList&) override {}
    void getRoutes(RouteList& routes) override { routes.clear(); }
    const MACAddress& getMacAddress() override { return m_mac; }
    ZelString getName() override { return ZelString("eth"); }
    std::int32_t getInstance() override { return 0; }
    std::int32_t getType() override { return m_type; }
    std::int32_t getState() override { return m_state; }
    IEthernetInterfaceStatistics& getStatistics() override { return m_statistics; }

    Applied applied;

private:
    std::int32_t m_type;
    std::int32_t m_state;
    MACAddress m_mac;
    NoStatistics m_statistics;
};

// The WLAN counterpart, which also records each set of connection settings. Its controller type 3
// and link value 4 are fixed answers that the CCI test looks for in items -219 and -220, so they
// change together with those checks.
class FakeWlan : public IWLANInterface {
public:
    void setIpConfiguration(const NetworkInterfaceAddresses& configuration) override { applied.add(configuration); }
    void getIpConfiguration(NetworkInterfaceAddresses& configuration) override { configuration = applied.last(); }
    void setRoutes(const RouteList&) override {}
    void getRoutes(RouteList& routes) override { routes.clear(); }
    const MACAddress& getMacAddress() override { return m_mac; }
    ZelString getName() override { return ZelString("wlan"); }
    std::int32_t getInstance() override { return 0; }
    WlanSettings getStatus() override { return WlanSettings(); }
    std::int32_t getControllerType() override { return 3; }
    std::int32_t getLinkValue() override { return 4; }
    void configure(const WlanSettings& settings) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_settings.push_back(settings);
    }
    bool getFirstFlag() override { return false; }
    bool getSecondFlag() override { return false; }

    // A copy taken under the lock, since configure() may append from the process thread while the
    // test looks at the result.
    std::vector<WlanSettings> settings()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_settings;
    }

    Applied applied;

private:
    // Guards m_settings only; the addresses in applied have a mutex of their own. A test that has
    // seen new settings has therefore not looked at addresses and settings in one step.
    std::mutex m_mutex;
    std::vector<WlanSettings> m_settings;
    MACAddress m_mac;
};

// Offers the ports a test has put in, in the order of the vector. That order matters: the first
// port that is not the loopback is expected to become interface 1 and the next one interface 2,
// wherever the loopback stands between them.
class FakeInterfaces : public INetworkInterfaceManager {
public:
    void getInterfaces(NetworkInterfaceList& interfaces) override
    {
        interfaces.clear();
        for (IEthernetInterface* port : ethernet) {
            interfaces.addTail(port);
        }
    }
    void getEthernetInterfaces(EthernetInterfaceList& interfaces) override
    {
        interfaces.clear();
        for (IEthernetInterface* port : ethernet) {
            interfaces.addTail(port);
        }
    }
    void getWLANInterfaces(WLANInterfaceList& interfaces) override
    {
        interfaces.clear();
        if (wlan != nullptr) {
            interfaces.addTail(wlan);
        }
    }
    // The requested number is ignored: the first port answers for any number, and with no ports
    // the result is null and false.
    bool findEthernetInterface(std::int32_t, IEthernetInterface*& interface) override
    {
        interface = ethernet.empty() ? nullptr : ethernet.front();
        return interface != nullptr;
    }
    bool findWLANInterface(std::int32_t, IWLANInterface*& interface) override
    {
        interface = wlan;
        return wlan != nullptr;
    }

    // Plain pointers to the fixture's fakes, not owned here. Tests fill them in before start(),
    // because the process thread may read them from then on without a lock.
    std::vector<IEthernetInterface*> ethernet;
    IWLANInterface* wlan = nullptr;
};

// Counted up by each start(), so that two processes started in one program never get the same
// local id.
std::int32_t g_networkProcessId = 780;

class NetworkControlProcessTest : public ::testing::Test {
protected:
    // The item table is filled before the store starts on it. The rows object is gone at the end
    // of the constructor; what remains is what it entered into the table.
    NetworkControlProcessTest()
    {
        proctest::ensureShell();
        BaseDbTable rows(m_store.table);
        m_store.start();
    }

    // A new accessor for each call, all over the one database that the process is given too. This
    // is how a value set by a test reaches the process, and how its status items come back.
    DataBaseAccess db() { return DataBaseAccess(m_store.db.get()); }
    // The error code is dropped, so a failed read shows up only as a value the test did not
    // expect.
    std::uint32_t dword(std::int32_t id, std::int32_t element)
    {
        std::uint32_t value = 0;
        int error = 0;
        db().getDWord(DataBaseIdent(id, DataBaseIdent::kOwnUnit, element), value, error);
        return value;
    }
    std::int32_t number(std::int32_t id, std::int32_t element)
    {
        bool ok = false;
        return db().getLong(DataBaseIdent(id, DataBaseIdent::kOwnUnit, element), ok);
    }
    void setDword(std::int32_t id, std::int32_t element, std::uint32_t value)
    {
        db().setDWord(DataBaseIdent(id, DataBaseIdent::kOwnUnit, element), value);
    }

    // Processes live to the end of the program; each test has its own.
    NetworkControlProcess& start(bool interface1FromDatabase, bool interface2FromDatabase, std::int32_t module)
    {
        // The process is given pointers to the fixture's interfaces and database, so both must
        // stay alive while it runs. It is not deleted here, and the tests call start() only within
        // expectChecksPassInOwnProcess.
        auto* process = new NetworkControlProcess(interface1FromDatabase, interface2FromDatabase, &m_interfaces,
                                                  m_store.db.get(), module, proctest::localId(g_networkProcessId++));
        // From here on the process works on its own thread. Items and interfaces meant for the
        // set-up must be in place before this, and results have to be waited for.
        process->resume();
        return *process;
    }
    // Packs the command into a raw mail and posts it to the process. The call does not wait for
    // the command to be carried out, so a test has to watch for its effect.
    void send(NetworkControlProcess& process, std::int32_t command)
    {
        NetworkControlMail order(command);
        ZelMail raw;
        MailServer::instance()->send(process.getProcessIdent(), order.toMail(raw));
    }

    // A boom module (type 0, index 0) with the test's items.
    satest::StandAloneParts m_store{0, 0};
    FakeInterfaces m_interfaces;
    // The second argument is the state each fake reports. The three differ, so a state found in
    // the database can be traced to its port: the CCI test finds this 2 in item -206.
    FakeEthernet m_port1{ETH_R8168, 2};
    FakeEthernet m_port2{ETH_R8168, 3};
    FakeEthernet m_loopback{ETH_LOOPBACK, 1};
    FakeWlan m_wlan;
};

// The CCI module without interface 1 in the database: the default address
// goes to the interface and its items, the loopback gets 127.0.0.1, the
// WLAN takes its addresses and settings from the database, and the status
// poll writes every state. A command 0 does nothing, command 1 connects the
// WLAN again.
TEST_F(NetworkControlProcessTest, CciModuleTakesItsDefaultAddressLoopbackAndWlan)
{
    basetest::expectChecksPassInOwnProcess([&] {
        m_interfaces.ethernet = {&m_loopback, &m_port1};
        m_interfaces.wlan = &m_wlan;
        setDword(-216, 0, ip(10, 0, 0, 5));
        db().setStringUC(DataBaseIdent(-221, DataBaseIdent::kOwnUnit, 0), ZelStringUC(ZelString("RIGNET")));
        db().setLong(DataBaseIdent(-226, DataBaseIdent::kOwnUnit, 0), 6);

        PrintCapture print;
        NetworkControlProcess& process = start(false, true, 7);
        // Waits for the WLAN settings and the loopback only. The checks on port 1 follow without a
        // wait of their own, so they rely on the set-up having served that port by then.
        ASSERT_TRUE(proctest::waitFor([&] { return m_wlan.settings().size() == 1 && m_loopback.applied.count() == 1; }));

        ASSERT_EQ(1u, m_port1.applied.count());
        const NetworkInterfaceAddresses own = m_port1.applied.last();
        EXPECT_EQ(ip(192, 168, 100, 10), own.ipAddress.getValue());
        EXPECT_EQ(ip(255, 255, 255, 0), own.netMask.getValue());
        EXPECT_EQ(ip(192, 168, 100, 1), own.defaultGateway.getValue());
        // The applied defaults are also written to the items, at the element with the module's
        // number, here 7. The WLAN items use element 0 instead.
        EXPECT_EQ(ip(192, 168, 100, 10), dword(-202, 7));
        EXPECT_EQ(ip(255, 255, 255, 0), dword(-203, 7));
        EXPECT_EQ(ip(192, 168, 100, 1), dword(-204, 7));
        EXPECT_EQ(ETH_R8168, number(-205, 7));
        EXPECT_EQ(ip(127, 0, 0, 1), m_loopback.applied.last().ipAddress.getValue());
        EXPECT_EQ(0u, m_loopback.applied.last().defaultGateway.getValue());
        EXPECT_EQ(ip(10, 0, 0, 5), m_wlan.applied.last().ipAddress.getValue());
        EXPECT_EQ(3, number(-219, 0));
        const WlanSettings settings = m_wlan.settings().front();
        EXPECT_STREQ("RIGNET", settings.ssid.c_str());
        EXPECT_EQ(6, settings.channel);
        // A single Ethernet port: slot 2 is simply not there.
        EXPECT_FALSE(process.slots()[1].found);
        EXPECT_FALSE(print.contains("Interface 2 found but not configured"));

        // The WLAN address follows its item; the default-table slot does not.
        setDword(-217, 0, ip(255, 255, 0, 0));
        EXPECT_TRUE(proctest::waitFor([&] { return m_wlan.applied.last().netMask.getValue() == ip(255, 255, 0, 0); }));
        // This change must lead to nothing, which cannot be waited for. The count of port 1 is
        // therefore checked only after the reconnect sent later has taken effect.
        setDword(-203, 7, ip(255, 0, 0, 0));

        send(process, 0);
        send(process, NetworkControlMail::kReconnectWlan);
        ASSERT_TRUE(proctest::waitFor([&] { return m_wlan.settings().size() == 2; }));
        EXPECT_EQ(1u, m_port1.applied.count());

        // The status poll comes in its own time, hence the longer limit. The expected 2 is the
        // state of port 1 and the 4 is the link value of the fake WLAN.
        EXPECT_TRUE(proctest::waitFor([&] { return number(-206, 7) == 2 && number(-220, 0) == 4; }, 15000));
    });
}

// Both interfaces from the database: their items of the own element are
// applied and followed; the same value again applies nothing.
TEST_F(NetworkControlProcessTest, DatabaseAddressesAreAppliedAndFollowed)
{
    basetest::expectChecksPassInOwnProcess([&] {
        m_interfaces.ethernet = {&m_port1, &m_loopback, &m_port2};
        setDword(-202, 0, ip(192, 168, 1, 50));
        setDword(-209, 0, ip(10, 1, 1, 50));

        start(true, true, 0);
        // Only the second port is waited for; reading port 1 straight afterwards relies on
        // interface 1 being configured before interface 2.
        ASSERT_TRUE(proctest::waitFor([&] { return m_port2.applied.count() == 1; }));
        EXPECT_EQ(ip(192, 168, 1, 50), m_port1.applied.last().ipAddress.getValue());
        EXPECT_EQ(ip(10, 1, 1, 50), m_port2.applied.last().ipAddress.getValue());
        // Item -210 has not been written yet, so this is the mask in force without any setting by
        // the test.
        EXPECT_EQ(ip(255, 255, 255, 0), m_port2.applied.last().netMask.getValue());

        setDword(-210, 0, ip(255, 255, 0, 0));
        ASSERT_TRUE(proctest::waitFor([&] { return m_port2.applied.count() == 2; }));
        EXPECT_EQ(ip(255, 255, 0, 0), m_port2.applied.last().netMask.getValue());
        // A change to an item of interface 2 must not apply interface 1 again.
        EXPECT_EQ(1u, m_port1.applied.count());

        // Another module's element is not this node's.
        setDword(-210, 1, ip(255, 0, 0, 0));
        setDword(-210, 0, ip(255, 255, 0, 0));
        setDword(-211, 0, ip(10, 1, 1, 1));
        // The gateway change serves as the end mark for the two writes before it, which must apply
        // nothing. The count runs 1 at the start, 2 for the mask and 3 for the gateway; waiting
        // for at least 3 lets a surplus application fail the exact check below instead of running
        // out the wait.
        ASSERT_TRUE(proctest::waitFor([&] { return m_port2.applied.count() >= 3; }));
        EXPECT_EQ(3u, m_port2.applied.count());
        EXPECT_EQ(ip(255, 255, 0, 0), m_port2.applied.last().netMask.getValue());
        EXPECT_EQ(ip(10, 1, 1, 1), m_port2.applied.last().defaultGateway.getValue());
    });
}

// The set-up's failed checks: a module outside the default table gets
// 0.0.0.0, and a second interface not configured from the database keeps
// its empty configuration.
TEST_F(NetworkControlProcessTest, UnknownModuleAndUnconfiguredInterfaceAreReported)
{
    basetest::expectChecksPassInOwnProcess([&] {
        m_interfaces.ethernet = {&m_port1, &m_port2};
        // Must exist before the process starts, so that the messages of the set-up are caught.
        PrintCapture print;
        start(false, false, 5);
        // The unconfigured interface is still given a configuration, an empty one. Waiting for the
        // count is what tells this from a port not reached yet, as last() is empty in both cases.
        ASSERT_TRUE(proctest::waitFor([&] { return m_port2.applied.count() == 1; }));
        EXPECT_EQ(0u, m_port1.applied.last().ipAddress.getValue());
        // Only the address is missing for an unknown module; the mask is still the usual one,
        // unlike on port 2, where both are 0.
        EXPECT_EQ(ip(255, 255, 255, 0), m_port1.applied.last().netMask.getValue());
        EXPECT_EQ(0u, m_port2.applied.last().ipAddress.getValue());
        EXPECT_EQ(0u, m_port2.applied.last().netMask.getValue());
        EXPECT_TRUE(print.contains("Module 5 trying to set IP-address"));
        EXPECT_TRUE(print.contains("Interface 2 found but not configured"));
    });
}

TEST(NetworkControlMailTest, CommandIsOneByteOnTheWire)
{
    NetworkControlMail order(NetworkControlMail::kReconnectWlan);
    ZelMail raw;
    order.toMail(raw);
    EXPECT_EQ(1, raw.getCursor());
    EXPECT_EQ(1, raw.payload()[0]);
    NetworkControlMail back;
    // The mail is read back with its cursor still at 1, behind the only byte, so fromMail must
    // find the start of the payload without help from the caller.
    back.fromMail(raw);
    EXPECT_EQ(NetworkControlMail::kReconnectWlan, back.getCommand());
    EXPECT_EQ(-24, raw.getMsgId());
}

// The argument of processIdOf is a module type, while defaultAddressOf takes a module number. The
// 7 here is thus a type without a process of its own, answered with -2, and not the module 7 of
// the CCI test.
TEST(NetworkControlProcessIdTest, ProcessIdFollowsTheModuleType)
{
    EXPECT_EQ(-100, NetworkControlProcess::processIdOf(0));
    EXPECT_EQ(-101, NetworkControlProcess::processIdOf(1));
    EXPECT_EQ(-102, NetworkControlProcess::processIdOf(6));
    EXPECT_EQ(-2, NetworkControlProcess::processIdOf(7));
    // The last octet follows no single sum from the module number: 3 gives 33, 12 gives 22 and 7
    // gives 10.
    EXPECT_EQ(ip(192, 168, 100, 33), NetworkControlProcess::defaultAddressOf(3));
    EXPECT_EQ(ip(192, 168, 100, 22), NetworkControlProcess::defaultAddressOf(12));
}

} // namespace
