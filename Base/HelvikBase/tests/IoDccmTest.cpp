// The simulated DCCM unit over a serial-line pair of the simulated
// serial-line library: the test holds App's end of the pair, sends init,
// poll and output messages and reads the answers; the output watchdog runs
// on the manual module clock.
#include "HelvikBase/IoDccm.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HelvikBase/IoType.h"
#include "HelvikBase/Observer.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "Hw/PellanBinding.h"
#include "ModuleTestSupport.h"
#include "ZelBasic/ZelByteStuffer.h"
#include "HelvikBase/ModuleClock.h"

namespace {

const char kDccmPairs[] =
    "<RS232Connections>\n"
    "  <Pair name=\"Dccm\">\n"
    "    <End moduleIndex=\"0\" moduleType=\"0\" line=\"0\"/>\n"
    "    <End moduleIndex=\"0\" moduleType=\"7\" line=\"1\"/>\n"
    "  </Pair>\n"
    "</RS232Connections>\n";

// App's end of the line: raw bytes, frames in and out.
class AppLine {
public:
    AppLine()
    {
        PellanBinding::instance().initialize("RS232Connections.xml");
        PellanPortRequest request{0, 0, 0, {}};
        if (PellanBinding::instance().getPort(request)) {
            m_fd = ::open(request.portName, O_RDWR | O_NOCTTY | O_NONBLOCK);
        }
        if (m_fd >= 0) {
            termios settings{};
            ::tcgetattr(m_fd, &settings);
            ::cfmakeraw(&settings);
            ::tcsetattr(m_fd, TCSANOW, &settings);
        }
    }
    ~AppLine()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    bool isOpen() const { return m_fd >= 0; }

    void raw(const std::vector<std::uint8_t>& bytes)
    {
        ASSERT_EQ(static_cast<ssize_t>(bytes.size()), ::write(m_fd, bytes.data(), bytes.size()));
    }
    void message(const std::vector<std::uint8_t>& payload)
    {
        unsigned char frame[64];
        const std::int32_t length = ZelByteStuffer::encode(payload.data(), static_cast<std::int32_t>(payload.size()),
                                                           frame, sizeof frame);
        ASSERT_GT(length, 0);
        raw(std::vector<std::uint8_t>(frame, frame + length));
    }
    // The payloads of the frames that arrive until none comes for the wait.
    std::vector<std::string> answers(int waitMs = 1500)
    {
        std::vector<std::string> result;
        std::vector<unsigned char> bytes;
        for (;;) {
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, waitMs) <= 0) {
                break;
            }
            unsigned char chunk[64];
            const ssize_t count = ::read(m_fd, chunk, sizeof chunk);
            if (count <= 0) {
                break;
            }
            bytes.insert(bytes.end(), chunk, chunk + count);
            waitMs = 300;
        }
        const unsigned char* at = bytes.data();
        const unsigned char* last = bytes.data() + bytes.size();
        while (at < last) {
            unsigned char payload[16];
            const unsigned char* end = at;
            const std::int32_t length =
                ZelByteStuffer::decode(at, static_cast<std::int32_t>(last - at), payload, sizeof payload, end);
            if (length <= 0) {
                break;
            }
            char text[64] = {};
            int used = 0;
            for (std::int32_t i = 0; i < length; ++i) {
                used += std::snprintf(text + used, sizeof text - static_cast<std::size_t>(used), i ? " %02X" : "%02X",
                                      payload[i]);
            }
            result.push_back(text);
            at = end;
        }
        return result;
    }

private:
    int m_fd = -1;
};

class IoDccmTest : public ::testing::Test {
protected:
    IoDccmTest()
    {
        helviktest::ensureShell();
        ::setenv("PELLAN_NAMESPACE", ("kalder-dccm-" + std::to_string(::getpid())).c_str(), 1);
        m_folder = std::filesystem::temp_directory_path() / ("helvikdccm" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / "RS232Connections.xml") << kDccmPairs;
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        ModuleClock::setTickSource(&helviktest::readModuleTicks);
    }
    ~IoDccmTest() override
    {
        ModuleClock::setTickSource(nullptr);
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_previous;
};

// Counts the writes that switch an output item on (every write notifies,
// also one that changes nothing).
class LampLog : public Observer {
public:
    explicit LampLog(SimulatedDigOutItem& item) : m_item(item) { m_item.addObserver(this); }
    ~LampLog() override { m_item.deleteObserver(this); }
    void update(Observable&) override
    {
        if (m_item.getValue()) {
            ++m_on;
        }
    }
    int onCount() const { return m_on.load(); }

private:
    SimulatedDigOutItem& m_item;
    std::atomic<int> m_on{0};
};

ItemDescriptor dccmOutput(std::int32_t connector)
{
    return helviktest::netZeroItem(VoIoDccmDigitalOut, connector, "K1", "RELAY", "DCCM");
}

TEST_F(IoDccmTest, TheUnitAnswersAppOverTheSerialPair)
{
    UnitNumber unit{0};
    HelvikModuleInfo info{unit, ""};
    helviktest::TestUnits units;
    units.setUnits(UnitFamily::IoDccm, -1, {0});
    helviktest::Checks checks;
    Net* net = helviktest::netWithUnitZero(&NetUnits::unitsDccm);
    Nets::instance()->setNet(0, net);
    auto* relay = new SimulatedDigOutItem(dccmOutput(144));
    auto* lamp = new SimulatedDigOutItem(dccmOutput(154));
    helviktest::startDataBase();
    helviktest::placeItems(*net, relay, lamp);
    EXPECT_TRUE(net->getModules().getCount() == 0);
    IoDccm& dccm = net->get<IoDccm>(0);
    ASSERT_TRUE(dccm.isStarted());
    AppLine app;
    ASSERT_TRUE(app.isOpen());
    OSH_resumeTask(dccm.getTaskIndex());
    OSH_resumeTask(dccm.getOutputTaskIndex());

    // Link state 127: a poll gets no answer.
    app.message({0x80});
    EXPECT_EQ(std::vector<std::string>{}, app.answers());

    // Init (watchdog 500 ms): link state 5, every input answers a poll.
    dccm.setDigitalInput(0, 1);
    dccm.setDigitalInput(17, 1);
    dccm.setAnalogInput(5, 0x3FF);
    dccm.setAnalogInput(6, 1);  // failed check
    app.message({1, 0, 0, 0, 50});
    app.message({0x80});
    EXPECT_EQ((std::vector<std::string>{"04 01 00 02", "03 00 00 00 00 00 FF 00 0C", "02 E3 F5 05 05 01 00"}),
              app.answers());

    // Outputs; 500 ms later the watchdog writes them off and the link
    // state falls to 4: the poll gets the status only.
    app.message({5, 0x03});
    ASSERT_TRUE(helviktest::eventually([&] { return relay->getValue() && lamp->getValue(); }));
    helviktest::advanceModuleClock(501);
    ASSERT_TRUE(helviktest::eventually([&] { return !relay->getValue() && !lamp->getValue(); }));
    app.message({0x80});
    EXPECT_EQ((std::vector<std::string>{"02 E3 F5 05 04 01 00"}), app.answers());

    // An output message restarts the watchdog, the next init brings 5 back.
    app.message({5, 0x01});
    app.message({1, 0, 0, 0, 50});
    app.message({0x80});
    EXPECT_EQ(3u, app.answers().size());

    // Init with watchdog 0: output messages no longer restart the
    // watchdog, so the running one expires, and from then on every output
    // message is written off again at once and the link state stays 4.
    LampLog log(*lamp);
    app.message({1, 0, 0, 0, 0});
    app.message({5, 0x02});
    ASSERT_TRUE(helviktest::eventually([&] { return log.onCount() == 1; }));
    helviktest::advanceModuleClock(501);
    ASSERT_TRUE(helviktest::eventually([&] { return !lamp->getValue(); }));
    app.message({5, 0x02});
    ASSERT_TRUE(helviktest::eventually([&] { return log.onCount() == 2 && !lamp->getValue(); }));
    app.message({0x80});
    EXPECT_EQ((std::vector<std::string>{"02 E3 F5 05 04 01 00"}), app.answers());

    // A watchdog time above 0 again and an output message restart the
    // watchdog; the next init brings 5 back for good.
    app.message({1, 0, 0, 0, 50});
    app.message({5, 0x02});
    app.message({1, 0, 0, 0, 50});
    app.message({0x80});
    EXPECT_EQ((std::vector<std::string>{"04 01 00 02", "03 00 00 00 00 00 FF 00 0C", "02 E3 F5 05 05 01 00"}),
              app.answers());
    EXPECT_TRUE(lamp->getValue());
    EXPECT_EQ(1u, checks.count());

    // Bad input: no leading 01, an over-long payload, 100 bytes without a
    // frame end, an escaped end; the unit goes on answering.
    app.raw({0x02, 0x03, 0x17});
    app.message({0x80, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    app.raw(std::vector<std::uint8_t>(100, 0x01));
    app.raw({0x01, 0x10, 0x17, 0x17});
    app.message({0x80});
    EXPECT_EQ(3u, app.answers().size());
    EXPECT_EQ(2u, checks.count());
}

} // namespace
