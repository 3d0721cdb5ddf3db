/*
 * Drives a SignalLoggerClient by hand through tick() and parameter orders and checks the mails it
 * sends. A loaded configuration is registered a few loggers at a time, and switching logging on
 * then sends the initial values at the same pace. Recorders take the place of the server process
 * and of the CCI process. Further tests cover the limit of sixty loggers, the rule for reload
 * orders and the copies for a CCI.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/database/SystemUnitLayout.h"
#include "file/FileTestSupport.h"
#include "SignalLogger/DigitalSignalChangeLogger.h"
#include "SignalLogger/LogOnSyncSampler.h"
#include "SignalLogger/SignalLoggerClient.h"
#include "SignalLogger/SignalLoggerMails.h"
#include "SignalLoggerTestSupport.h"
#include "ZelGeneral/database/DbParamOrder.h"

using namespace siglog;
using namespace siltest;

namespace {

// These are the ids that processIdOfModuleType() gives for module types 1 and 6.
constexpr std::int32_t kServerIdClient = -143;
constexpr std::int32_t kCciIdClient = -144;

class SignalLoggerClientTest : public ::testing::Test, protected MachineReady {
protected:
    SignalLoggerClientTest()
    {
        ensureMachine();
        recorderOf(kServerIdClient);
        recorderOf(kCciIdClient);
        // Waits the full 50 ms, as the condition is never true, so that late mails of an earlier
        // test arrive before both recorders are emptied.
        proctest::waitFor([] { return false; }, 50);
        recorderOf(kServerIdClient).take();
        recorderOf(kCciIdClient).take();
    }

    // The mails the server process got: "r<number>:<alias>" and
    // "s<signal>:<value>".
    static std::vector<std::string> received(std::size_t count)
    {
        std::vector<std::string> out;
        // A mail of another kind is skipped, so the result can be shorter than count.
        for (ZelMail mail : takeMails(kServerIdClient, count)) {
            if (mail.getMsgId() == ConsolePrintMail::kMessageId) {
                ConsolePrintMail registration;
                registration.fromMail(mail);
                out.push_back("r" + std::to_string(registration.getNumber()) + ":" + registration.getText().c_str());
            } else if (mail.getMsgId() == SignalLoggerDataMail::kMessageId) {
                SignalLoggerDataMail sample;
                sample.fromMail(mail);
                out.push_back("s" + std::to_string(sample.getSignalId()) + ":" + sampleValueText(sample));
            }
        }
        return out;
    }
};

} // namespace

TEST_F(SignalLoggerClientTest, FiveLoggersRegisterInThreeTicksAndLogInThreeMore)
{
    TestDisks disks;
    SignalLoggerConfigManagerTxt::setChecksumCheck(false);
    std::string file;
    for (int i = 1; i <= 5; ++i) {
        file += "DigitalSignalChangeLogger ALIAS=d" + std::to_string(i) + " VALUEDBID=DBI_TEST_LONG\r\n";
    }
    disks.write(2, "SIGLOGCFG.TXT", file);
    DataBaseAccess database;
    database.setLong(element(kLong), 12);
    // The null pointer means that there is no local server, so registrations and samples go out as
    // mails.
    SignalLoggerClient client(ProcessIdent(proctest::localId(-150)), DBI_SIGNAL_LOGGER_COUNTER, nullptr, false, &disks);
    ASSERT_EQ(kServerIdClient, client.getMailSender().getDestination().getProcessId());
    // The first display's server stands in this program.
    client.getMailSender().setDestination(ProcessIdent(kServerIdClient));
    client.reloadFromCard();
    bool ok = false;
    EXPECT_EQ(5, database.getLong(ownItem(DBI_SIGNAL_LOGGER_COUNTER, 1), ok));
    EXPECT_EQ(5, database.getLong(ownItem(DBI_SIGNAL_LOGGER_COUNTER, 3), ok));

    // Two loggers register in a tick, so five need three ticks (2 + 2 + 1), and the state changes
    // with the last of them.
    client.tick();
    client.tick();
    EXPECT_EQ(SignalLoggerClient::kRegistering, client.getState());
    client.tick();
    EXPECT_EQ(SignalLoggerClient::kRegistered, client.getState());
    // Signal ids 1..5 of module 3.
    EXPECT_EQ((std::vector<std::string>{"r769:d1", "r770:d2", "r771:d3", "r772:d4", "r773:d5"}), received(5));

    // The order moves a registered client on to the initial values, which again take three ticks.
    // They carry the 12 that was put into the database above.
    client.onParameterOrder(boolOrder(DBI_SIGNAL_LOGGING_ON, true));
    EXPECT_EQ(SignalLoggerClient::kInitialValues, client.getState());
    client.tick();
    client.tick();
    EXPECT_EQ(SignalLoggerClient::kInitialValues, client.getState());
    client.tick();
    EXPECT_EQ(SignalLoggerClient::kRunning, client.getState());
    EXPECT_EQ((std::vector<std::string>{"s1:12", "s2:12", "s3:12", "s4:12", "s5:12"}), received(5));

    // Off and on again: every initial value once more.
    client.onParameterOrder(boolOrder(DBI_SIGNAL_LOGGING_ON, false));
    client.onParameterOrder(boolOrder(DBI_SIGNAL_LOGGING_ON, true));
    // Three ticks again, as the client does not register anew but starts over with the initial
    // values.
    client.tick();
    client.tick();
    client.tick();
    EXPECT_EQ(5u, received(5).size());
}

TEST_F(SignalLoggerClientTest, TheSixtyFirstLoggerIsRefused)
{
    CheckRecorder checks;
    SignalLoggerClient client(ProcessIdent(-2), -1, nullptr);
    // The client holds sixty loggers; the 61st is refused with a failed check and the count stays
    // at 60.
    for (int i = 0; i < 61; ++i) {
        client.addLogger(new DigitalSignalChangeLogger("d", element(kLong)));
    }
    EXPECT_EQ(60u, client.getLoggerCount());
    EXPECT_TRUE(checks.mentions("SignalLoggerClient.cpp(60)"));
    client.addLogger(nullptr);
    EXPECT_EQ(60u, client.getLoggerCount());
    // One already held is neither added again nor lost.
    SignalLoggerClient other(ProcessIdent(-2), -1, nullptr);
    ISignalLogger* logger = new DigitalSignalChangeLogger("x", element(kLong));
    other.addLogger(logger);
    // The same pointer twice: the client must recognise it, as a second entry would have it hold
    // one logger in two places.
    other.addLogger(logger);
    EXPECT_EQ(1u, other.getLoggerCount());
}

TEST_F(SignalLoggerClientTest, TheFirstReloadOrderLoadsTheCardFileEvenWhenFalse)
{
    TestDisks disks;
    SignalLoggerConfigManagerTxt::setChecksumCheck(false);
    disks.write(2, "SIGLOGCFG.TXT",
                "DigitalSignalChangeLogger ALIAS=first VALUEDBID=DBI_TEST_LONG\r\n"
                "AnalogSignalChangeLogger ALIAS=second VALUEDBID=DBI_TEST_FLOAT RESOLUTION=2\r\n");
    SignalLoggerClient client(ProcessIdent(proctest::localId(-151)), -1, nullptr, false, &disks);
    client.getMailSender().setDestination(ProcessIdent(kServerIdClient));
    // An order of false would normally be ignored, but the first one loads the card file all the
    // same.
    client.onParameterOrder(boolOrder(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION, false));
    EXPECT_EQ(2u, client.getLoggerCount());
    client.tick();
    // Two loggers fit into one tick. The ids follow the order of the lines and not the kind of
    // logger: 769 for the digital one, 770 for the analog one.
    EXPECT_EQ((std::vector<std::string>{"r769:first", "r770:second"}), received(2));

    // Later false orders do nothing; a true one reloads.
    disks.write(2, "SIGLOGCFG.TXT", "DigitalSignalChangeLogger ALIAS=only VALUEDBID=DBI_TEST_LONG\r\n");
    client.onParameterOrder(boolOrder(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION, false));
    EXPECT_EQ(2u, client.getLoggerCount());
    client.onParameterOrder(boolOrder(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION, true));
    EXPECT_EQ(1u, client.getLoggerCount());
}

// The senders that the processes build ask the system configuration whether
// a CCI is configured (its CCI_1 entry).
TEST_F(SignalLoggerClientTest, TheSystemConfigurationTellsTheSendersOfTheCci)
{
    SystemConfigurationProvider& provider = *SystemConfigurationProvider::instance();
    ISystemConfiguration& installed = provider.getConfiguration();
    // 0 means no CCI; 1 and -1 show that any other value counts as configured, whatever its sign.
    for (std::int32_t cci : {0, 1, -1}) {
        SystemUnitLayout layout;
        layout.setCci(cci);
        // The layout lives on the stack, so the installed configuration must be back before the
        // loop body ends. EXPECT goes on after a failure and so reaches that line, where ASSERT
        // would leave the test with the provider pointing at a dead object.
        provider.setConfiguration(&layout);
        SignalLoggerClient client(ProcessIdent(proctest::localId(-154)), -1, nullptr);
        LogOnSyncSampler sampler(ProcessIdent(proctest::localId(-155)), true);
        EXPECT_EQ(cci != 0, client.getMailSender().isCciConfigured()) << cci;
        EXPECT_EQ(cci != 0, sampler.getMailSender().isCciConfigured()) << cci;
        provider.setConfiguration(&installed);
    }
}

TEST_F(SignalLoggerClientTest, CopiesGoToTheCciOnlyWhenOneIsConfigured)
{
    for (bool cci : {false, true}) {
        SignalLoggerClient client(ProcessIdent(proctest::localId(-152)), -1, nullptr, cci);
        client.getMailSender().setDestination(ProcessIdent(kServerIdClient));
        // The copy order is given in both rounds, so the configured CCI alone makes the
        // difference.
        client.onParameterOrder(boolOrder(DBI_SIGNAL_LOGGING_COPY_TO_CCI, true));
        client.logFloat(9, 0.1);
        EXPECT_EQ(1u, received(1).size());
        MailRecorder& cciMails = recorderOf(kCciIdClient);
        // With a CCI this ends as soon as the copy arrives, at the latest after 3 seconds. Without
        // one it asks for 99 mails, which do not come, so the full 100 ms pass in which a wrongly
        // sent copy could still turn up.
        proctest::waitFor([&] { return cciMails.mails().size() >= (cci ? 1u : 99u); }, cci ? 3000 : 100);
        EXPECT_EQ(cci ? 1u : 0u, cciMails.take().size());
    }
    // A float sent by mail arrives with 32-bit precision.
    SignalLoggerClient client(ProcessIdent(proctest::localId(-153)), -1, nullptr);
    client.getMailSender().setDestination(ProcessIdent(kServerIdClient));
    client.logFloat(9, 0.1);
    EXPECT_EQ((std::vector<std::string>{"s9:" + std::to_string(static_cast<double>(0.1f))}), received(1));
}
