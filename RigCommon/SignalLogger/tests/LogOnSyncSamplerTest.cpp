/*
 * Checks that the sync sampler registers its signals by mail, samples each on every nth postRun()
 * and refuses what it cannot hold. A recorder stands in for the server process, and the tests
 * compare the mails it received. Sampling needs both a loaded configuration and the logging
 * switch, which the tests give as parameter orders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file/FileTestSupport.h"
#include "SignalLogger/LogOnSyncSampler.h"
#include "SignalLogger/SignalLoggerMails.h"
#include "SignalLoggerTestSupport.h"
#include "ZelGeneral/database/DbParamOrder.h"

using namespace siglog;
using namespace siltest;

namespace {

// The id that processIdOfModuleType() gives for module type 0.
constexpr std::int32_t kServerProcessSync = -142;

// The signal ids of the samples received, in order.
std::vector<std::int32_t> sampledSync(std::size_t count)
{
    std::vector<std::int32_t> ids;
    // Mails of another kind, such as registrations, are taken and skipped, so the tests also call
    // this to empty the mailbox.
    for (ZelMail mail : takeMails(kServerProcessSync, count)) {
        if (mail.getMsgId() == SignalLoggerDataMail::kMessageId) {
            SignalLoggerDataMail sample;
            sample.fromMail(mail);
            ids.push_back(sample.getSignalId());
        }
    }
    return ids;
}

class LogOnSyncSamplerTest : public ::testing::Test, protected MachineReady {
protected:
    LogOnSyncSamplerTest()
    {
        ensureMachine();
        recorderOf(kServerProcessSync);
        // The condition is never true, so this waits the full 20 ms for mails still under way from
        // an earlier test; take() then drops them.
        proctest::waitFor([] { return false; }, 20);
        recorderOf(kServerProcessSync).take();
    }
};

} // namespace

TEST_F(LogOnSyncSamplerTest, SignalsAreSampledOnEveryNthCycle)
{
    LogOnSyncSampler sampler(ProcessIdent(proctest::localId(-160)), true);
    sampler.addSyncSignal("one", element(kLong), 1);
    sampler.addSyncSignal("two", element(kFloat), 2);
    sampler.addSyncSignal("five", element(kDouble), 5);
    // Registered as 61, 62, 63 of module 3.
    std::vector<std::int32_t> registered;
    ASSERT_TRUE(hasMails(kServerProcessSync, 3));
    for (ZelMail mail : takeMails(kServerProcessSync, 3)) {
        ConsolePrintMail registration;
        registration.fromMail(mail);
        registered.push_back(registration.getNumber());
    }
    // 768 is 3 * 256, the module part of the number. The sync signals start at 61, above the ids 1
    // to 60 that a client's loggers can take.
    EXPECT_EQ((std::vector<std::int32_t>{61 + 768, 62 + 768, 63 + 768}), registered);

    // Nothing without logging and a configuration.
    sampler.postRun();
    // Logging alone is not enough: with signals added by hand but no configuration loaded,
    // postRun() sends no sample.
    sampler.onParameterOrder(boolOrder(DBI_SIGNAL_LOGGING_ON, true));
    sampler.postRun();
    EXPECT_TRUE(sampledSync(0).empty());
}

TEST_F(LogOnSyncSamplerTest, TheCyclesFollowTheCounter)
{
    struct {
        TestDisks disks;
    } holder;
    SignalLoggerConfigManagerTxt::setChecksumCheck(false);
    holder.disks.write(2, "SIGLOGCFG.TXT",
                       "LogOnSyncSignal ALIAS=one VALUEDBID=DBI_TEST_LONG EVERY=1\r\n"
                       "LogOnSyncSignal ALIAS=two VALUEDBID=DBI_TEST_FLOAT EVERY=2\r\n"
                       "LogOnSyncSignal ALIAS=five VALUEDBID=DBI_TEST_DOUBLE EVERY=5\r\n"
                       "LogOnSyncSignal ALIAS=long VALUEDBID=DBI_TEST_WORD EVERY=101\r\n");
    LogOnSyncSampler sampler(ProcessIdent(proctest::localId(-161)), true, &holder.disks);
    SignalLoggerConfigManagerTxt reader(&holder.disks);
    // Fetching leaves a copy of the card file in RAM for the sampler's reload order; the copy is
    // gone afterwards, as checked below.
    ASSERT_TRUE(reader.fetchConfigFile(
        ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString("SIGLOGCFG.TXT"), FORMAT_STANDARD, false, &holder.disks)));
    CheckRecorder checks;
    sampler.onParameterOrder(boolOrder(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION_SYNC, true));
    EXPECT_TRUE(sampler.isConfigured());
    // EVERY=101 is refused as too long, so three of the four lines remain.
    EXPECT_EQ(3u, sampler.getSignalCount());
    EXPECT_TRUE(checks.mentions("Can't add sync signal, too long 'period'!"));
    EXPECT_FALSE(reader.ramConfigFileExists());
    // Takes the three registrations out of the way, so that the next mails are samples.
    sampledSync(3);

    sampler.onParameterOrder(boolOrder(DBI_SIGNAL_LOGGING_ON, true));
    // 2.5 is exact in 32 bits, so the way through a float does not change its text.
    DataBaseAccess().setDouble(element(kDouble), 2.5);
    DataBaseAccess().setLong(element(kLong), -4);
    // The first run samples all three signals, as a count of 0 is a multiple of 1, 2 and 5.
    sampler.postRun();
    std::vector<std::string> values;
    for (ZelMail mail : takeMails(kServerProcessSync, 3)) {
        SignalLoggerDataMail sample;
        sample.fromMail(mail);
        values.push_back(std::to_string(sample.getSignalId()) + ":" + std::to_string(sample.getValueType()) + ":" +
                         sampleValueText(sample));
    }
    // The double item is read as a double and sent as a float.
    EXPECT_EQ((std::vector<std::string>{"61:0:-4", "62:1:0.000000", "63:1:2.500000"}), values);
    // Counts 1 to 5 follow: signal 62 is due at 2 and 4, signal 63 at 5, and signal 61 every time.
    const std::vector<std::vector<std::int32_t>> expected = {{61}, {61, 62}, {61}, {61, 62}, {61, 63}};
    for (const auto& cycle : expected) {
        sampler.postRun();
        EXPECT_EQ(cycle, sampledSync(cycle.size()));
    }
    // A reload order of false changes nothing.
    sampler.onParameterOrder(boolOrder(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION_SYNC, false));
    EXPECT_EQ(3u, sampler.getSignalCount());
}

TEST_F(LogOnSyncSamplerTest, TheSixtyFirstSignalIsRefused)
{
    CheckRecorder checks;
    LogOnSyncSampler sampler(ProcessIdent(proctest::localId(-162)), true);
    for (int i = 0; i < 61; ++i) {
        sampler.addSyncSignal("s", element(kLong), 1);
    }
    EXPECT_EQ(60u, sampler.getSignalCount());
    EXPECT_TRUE(checks.mentions("To many LogOnSync signals"));
    // Empties the mailbox of the sixty registrations.
    sampledSync(60);
    // Clearing makes room again, while a period of 0 is refused, so one of the two new signals is
    // held.
    sampler.clearSignals();
    sampler.addSyncSignal("again", element(kLong), 1);
    sampler.addSyncSignal("never", element(kLong), 0);
    EXPECT_EQ(1u, sampler.getSignalCount());
}
