/*
 * Checks how the text configuration is read: single lines, the limits on loggers and the checksum
 * of the whole file. A file is read in two passes, one creating loggers in a client and one
 * handing sync signals to a target, and the flag given to parseLine() selects the pass. Lines that
 * cannot be used are gathered as faults in the reader and do not fail a check. The logger limits
 * and the checksum setting are static, so they outlast a single test and have to be set back or
 * set anew.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "file/FileTestSupport.h"
#include "SignalLogger/AnalogSignalChangeLogger.h"
#include "SignalLogger/DigitalSignalChangeLogger.h"
#include "SignalLogger/SignalLoggerClient.h"
#include "SignalLogger/SignalLoggerConfigManagerTxt.h"
#include "SignalLoggerTestSupport.h"
#include "ZelBasic/Crc32.h"
#include "support/PrintCapture.h"

using namespace siglog;
using namespace siltest;

namespace {

// Drops every sample, since these tests look at the loggers created and the faults reported, not
// at logged values.
class NoServerConfig : public ILocalSignalLogServer {
public:
    void logLong(std::int32_t, std::int32_t, std::int32_t) override {}
    void logFloat(std::int32_t, std::int32_t, double) override {}
};

// Records a signal as alias/every, so "s/5" is signal s sampled on every fifth cycle.
class SyncTargetConfig : public ISyncSignalTarget {
public:
    void addSyncSignal(const ZelString& alias, const DataBaseIdent&, std::int32_t every) override
    {
        signals.push_back(std::string(alias.c_str()) + "/" + std::to_string(every));
    }
    std::vector<std::string> signals;
};

// The client keeps a pointer to server, which is therefore declared before it: members are
// destroyed in reverse order, so the client goes first.
class SignalLoggerConfigTest : public ::testing::Test, protected MachineReady {
protected:
    SignalLoggerConfigTest()
    {
        ensureMachine();
        client = std::make_unique<SignalLoggerClient>(ProcessIdent(-2), -1, &server);
        reader.setClient(client.get());
        reader.setSyncTarget(&sync);
        // Takes the limits from the database again, in case the static copy still holds those of
        // an earlier test.
        SignalLoggerConfigManagerTxt::reloadLoggerLimits();
        // Forgets checks reported during the set-up, so that a test sees its own.
        checks.clear();
    }
    // Puts the limit of 20 back, as a changed one would stay in the database and the static copy
    // for the next test.
    ~SignalLoggerConfigTest() override { setLimits(20); }

    // Sets the limit of the three kinds of logger. Writing the items is not enough; the manager
    // works with a copy that it renews in reloadLoggerLimits().
    static void setLimits(std::int32_t limit)
    {
        DataBaseAccess database;
        for (std::int32_t i = 0; i < 3; ++i) {
            database.setLong(ownItem(DBI_SIGNAL_LOGGER_MAX, i), limit);
        }
        SignalLoggerConfigManagerTxt::reloadLoggerLimits();
    }

    CheckRecorder checks;
    NoServerConfig server;
    std::unique_ptr<SignalLoggerClient> client;
    SignalLoggerConfigManagerTxt reader;
    SyncTargetConfig sync;
};

} // namespace

TEST_F(SignalLoggerConfigTest, LinesAsTheyAreReadInTheLoggerPass)
{
    // This module is number 3. "03" is taken as another module, so the prefix is not compared as a
    // number, and a line for another module is passed over without a fault. Logger names must
    // match in case, attribute names need not. RESOLUTION=1D-1 shows that D is accepted as the
    // exponent sign, and "xaboveY" that a threshold mode is found inside a longer word. A
    // LogOnSyncSignal line is left to the other pass without a fault.
    struct Case {
        const char* line;
        std::size_t loggers;
        const char* message; // "" for none
    } cases[] = {
        {"HwModule 3 DigitalSignalChangeLogger ALIAS=a VALUEDBID=DBI_TEST_LONG", 1, ""},
        {"HwModule 03 DigitalSignalChangeLogger ALIAS=a VALUEDBID=DBI_TEST_LONG", 0, ""},
        {"HwModule 4 DigitalSignalChangeLogger ALIAS=a VALUEDBID=DBI_TEST_LONG", 0, ""},
        {"HwModule", 0, "Unsupported line \"HwModule\""},
        {"HwModule 3", 0, "Unsupported line \"HwModule 3\""},
        {"Frobnicator ALIAS=a", 0, "Unsupported line \"Frobnicator ALIAS=a\""},
        {"digitalSignalChangeLogger ALIAS=a VALUEDBID=DBI_TEST_LONG", 0, "Unsupported line"},
        {"DigitalSignalChangeLogger alias = a\tvaluedbid=DBI_TEST_LONG", 1, ""},
        {"DigitalSignalChangeLogger VALUEDBID=DBI_TEST_LONG", 0, "No alias attribute specified"},
        {"DigitalSignalChangeLogger ALIAS=a", 0, "No valueDbId attribute specified"},
        {"DigitalSignalChangeLogger ALIAS=a VALUEDBID=DBI_NONE", 0,
         "Unable to lookup valueDbId attribute \"DBI_NONE\" in the DataBaseTable"},
        {"DigitalSignalChangeLogger ALIAS=a VALUEDBID=DBI_TEST_LONG VALUEDBINDEX=-1", 0,
         "Invalid valueDbIdex attribute specified"},
        {"DigitalSignalChangeLogger ALIAS=a VALUEDBID", 0, "found attribute without value"},
        {"AnalogSignalPeriodicSampleLogger ALIAS=p VALUEDBID=DBI_TEST_FLOAT PERIOD=100", 1, ""},
        {"AnalogSignalPeriodicSampleLogger ALIAS=p VALUEDBID=DBI_TEST_FLOAT PERIOD=0", 0, "no PERIOD above 0"},
        {"AnalogSignalChangeLogger ALIAS=c VALUEDBID=DBI_TEST_FLOAT RESOLUTION=0.5", 1, ""},
        {"AnalogSignalChangeLogger ALIAS=c VALUEDBID=DBI_TEST_FLOAT RESOLUTION=1D-1 THRESHOLDMODE=xaboveY", 1, ""},
        {"AnalogSignalChangeLogger ALIAS=c VALUEDBID=DBI_TEST_FLOAT RESOLUTION=0.5 THRESHOLDMODE=sideways", 0,
         "THRESHOLDMODE \"sideways\" is none of ABOVE, BELOW, IGNORE"},
        {"AnalogSignalChangeLogger ALIAS=c VALUEDBID=DBI_TEST_FLOAT", 0, "no RESOLUTION above 0 nor RESOLUTIONDBID"},
        {"AnalogSignalChangeLogger ALIAS=c VALUEDBID=DBI_TEST_FLOAT RESOLUTIONDBID=DBI_TEST_FLOAT", 1, ""},
        {"LogOnSyncSignal ALIAS=s VALUEDBID=DBI_TEST_LONG", 0, ""},
        {"# DigitalSignalChangeLogger ALIAS=a VALUEDBID=DBI_TEST_LONG", 0, ""},
        {"version 3", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        client->loadConfig(ZelFileInfo()); // no file: empties the client
        // A new reader for each case, so that its faults come from this line alone.
        SignalLoggerConfigManagerTxt lineReader;
        lineReader.setClient(client.get());
        lineReader.parseLine(c.line, false);
        EXPECT_EQ(c.loggers, client->getLoggerCount()) << c.line;
        if (*c.message != '\0') {
            // The expected text may be a part of the summary, as with "Unsupported line" for the
            // misspelt name.
            EXPECT_NE(std::string::npos, lineReader.getFaults().summary().find(c.message)) << c.line;
        } else {
            EXPECT_FALSE(lineReader.getFaults().any()) << c.line;
        }
    }
    // Lines that cannot be used are the fault of the file and not of the program, so they must not
    // show up as failed checks.
    EXPECT_FALSE(checks.mentions("SignalLoggerConfigManagerTxt"));
    EXPECT_TRUE(sync.signals.empty());
}

TEST_F(SignalLoggerConfigTest, TheSyncPassTakesOnlySyncSignals)
{
    reader.parseLine("LogOnSyncSignal ALIAS=s VALUEDBID=DBI_TEST_LONG EVERY=5", true);
    // The last ALIAS counts when there are two, and a missing EVERY means 1, hence "u/1" below.
    reader.parseLine("LogOnSyncSignal ALIAS=t ALIAS=u VALUEDBID=DBI_TEST_LONG", true);
    // EVERY=0 is the one fault of this test; the signal v is not handed on.
    reader.parseLine("LogOnSyncSignal ALIAS=v VALUEDBID=DBI_TEST_LONG EVERY=0", true);
    reader.parseLine("DigitalSignalChangeLogger ALIAS=a VALUEDBID=DBI_TEST_LONG", true);
    EXPECT_EQ((std::vector<std::string>{"s/5", "u/1"}), sync.signals);
    EXPECT_EQ(0u, client->getLoggerCount());
    EXPECT_EQ("SIGLOGCFG.TXT EVERY \"0\" is no number from 1", reader.getFaults().summary());
    // An unknown word is not a fault in this pass. The logger pass reports it, so counting it here
    // too would give it twice; the count stays at 1.
    reader.parseLine("Frobnicator ALIAS=a", true);
    EXPECT_EQ(1, reader.getFaults().count());
}

TEST_F(SignalLoggerConfigTest, KindLimitsAndTheLimitOfSixtyLoggers)
{
    // The limit for a kind is 20, so d1 to d20 are created and d21 is refused.
    for (int i = 1; i <= 21; ++i) {
        reader.parseLine("DigitalSignalChangeLogger ALIAS=d" + std::to_string(i) + " VALUEDBID=DBI_TEST_LONG", false);
    }
    EXPECT_EQ(20u, client->getLoggerCount());
    EXPECT_EQ("SIGLOGCFG.TXT Not allowed to create a DigitalSignalChangeLogger for d21", reader.getFaults().summary());

    client->loadConfig(ZelFileInfo());
    // 120 is above the client's own limit of sixty, so in the second half that limit is the one
    // that stops the 61st logger.
    setLimits(120);
    for (int i = 1; i <= 61; ++i) {
        reader.parseLine("AnalogSignalChangeLogger ALIAS=a" + std::to_string(i) +
                             " VALUEDBID=DBI_TEST_FLOAT RESOLUTION=1",
                         false);
    }
    EXPECT_EQ(60u, client->getLoggerCount());
    // The instance count shows that the refused 61st logger is not left alive outside the client.
    EXPECT_EQ(60, AnalogSignalChangeLogger::getInstanceCount());
    // The second refusal, after the first's.
    EXPECT_EQ(2, reader.getFaults().count());
}

TEST_F(SignalLoggerConfigTest, OverlongAndRandomLinesAreDroppedWithoutHarm)
{
    // The seed is fixed, so the same lines are made in every run and a failure can be repeated.
    std::uint32_t seed = 99;
    for (int i = 0; i < 3000; ++i) {
        std::string line;
        const int words = static_cast<int>(seed % 12);
        static const char* const kWords[] = {"HwModule", "3", "DigitalSignalChangeLogger", "AnalogSignalChangeLogger",
                                             "ALIAS", "VALUEDBID", "DBI_TEST_LONG", "=", "PERIOD", "-5", "0x10",
                                             "THRESHOLDMODE", "LogOnSyncSignal", "EVERY", "\t", "checksum"};
        for (int j = 0; j < words; ++j) {
            // The unsigned arithmetic wraps at 32 bits, which is well defined and part of this
            // kind of generator.
            seed = seed * 1103515245u + 12345u;
            // The word is chosen by the higher bits, because the low bits of such a generator
            // repeat after a few steps.
            line += kWords[(seed >> 16) % 16];
            line += ' ';
        }
        reader.parseLine(line, (seed & 1) != 0);
        // Emptied before the client reaches its limit of sixty, so that later lines can still
        // create loggers.
        if (client->getLoggerCount() > 50) {
            client->loadConfig(ZelFileInfo());
        }
    }
    // There is no result to compare: the test passes when the parser gets through the lines
    // without crashing.
    SUCCEED();
}

namespace {

// A configuration file with its checksum line.
std::string withChecksumConfig(const std::string& body)
{
    // The checksum covers the text before the checksum line, and that line itself is not part of
    // it.
    Crc32 crc(SignalLoggerConfigManagerTxt::kChecksumPolynomial);
    crc.update(body.data(), static_cast<unsigned>(body.size()));
    char line[32];
    // Eight hexadecimal digits with leading zeros, so the line has a fixed length of 19
    // characters, which fits the 32 bytes.
    std::snprintf(line, sizeof(line), "checksum=%08x\r\n", crc.getCrc());
    return body + line;
}

} // namespace

TEST_F(SignalLoggerConfigTest, TheFileIsFetchedCheckedAndParsed)
{
    TestDisks disks;
    const ZelFileInfo card(FILE_TYPE_DISK, DISK_SLOT1, ZelString("SIGLOGCFG.TXT"), FORMAT_STANDARD, false, &disks);
    const std::string body = "version 1\r\nDigitalSignalChangeLogger ALIAS=a VALUEDBID=DBI_TEST_LONG\r\n"
                             "DigitalSignalChangeLogger ALIAS=b VALUEDBID=DBI_TEST_BOOL\r\n";
    SignalLoggerConfigManagerTxt::setChecksumCheck(true);
    // A right checksum covers only what stands before it, yet lines after it are still read: the
    // second case adds c and gets 3 loggers. A wrong checksum, one of zeros or none at all refuses
    // the whole file. In the last case a line of 400 characters counts for the checksum but
    // creates nothing, so a and b remain.
    struct Case {
        std::string content;
        std::size_t loggers;
    } cases[] = {
        {withChecksumConfig(body), 2},
        {withChecksumConfig(body) + "DigitalSignalChangeLogger ALIAS=c VALUEDBID=DBI_TEST_LONG\r\n", 3},
        {body + "checksum=00000000\r\n", 0},
        {body + "checksum=12345678\r\n", 0},
        {body, 0},
        // The first "checksum" counts, even inside an alias.
        {"DigitalSignalChangeLogger ALIAS=xchecksum VALUEDBID=DBI_TEST_LONG\r\n" + withChecksumConfig(body), 0},
        {withChecksumConfig(std::string(400, 'x') + "\r\n" + body), 2},
    };
    for (const Case& c : cases) {
        disks.write(2, "SIGLOGCFG.TXT", c.content);
        PrintCapture printed;
        // A new client for each case, so that the count starts from 0.
        SignalLoggerClient local(ProcessIdent(-2), -1, &server, false, &disks);
        local.loadConfig(card);
        EXPECT_EQ(c.loggers, local.getLoggerCount()) << c.content.substr(0, 60);
        // A refused checksum is said.
        EXPECT_EQ(c.loggers == 0, printed.contains(": no signal is logged")) << c.content.substr(0, 60);
    }
    // The setting is static and holds for the clients created from here on, whose files have no
    // checksum or a wrong one.
    SignalLoggerConfigManagerTxt::setChecksumCheck(false);
    {
        // A junk file: its faults in one line, with their count, and no
        // failed check.
        disks.write(2, "SIGLOGCFG.TXT", body + "\x01\xfejunk\r\nFrobnicator\r\nHwModule\r\n");
        PrintCapture printed;
        checks.clear();
        SignalLoggerClient junk(ProcessIdent(-2), -1, &server, false, &disks);
        junk.loadConfig(card);
        // The faults do not spoil the good lines: a and b are still created.
        EXPECT_EQ(2u, junk.getLoggerCount());
        EXPECT_TRUE(printed.hasLine("SIGLOGCFG.TXT line 4: Unsupported line \"??junk\" (3 faults in all): those lines "
                                    "log nothing\n"));
        EXPECT_FALSE(checks.mentions("SignalLoggerConfigManagerTxt"));
    }
    // The same wrong checksum was refused above; with the check switched off both loggers are
    // created.
    disks.write(2, "SIGLOGCFG.TXT", body + "checksum=12345678\r\n");
    SignalLoggerClient unchecked(ProcessIdent(-2), -1, &server, false, &disks);
    unchecked.loadConfig(card);
    EXPECT_EQ(2u, unchecked.getLoggerCount());
}
