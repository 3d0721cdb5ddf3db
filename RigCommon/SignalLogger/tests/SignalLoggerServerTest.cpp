#include <gtest/gtest.h>

#include <string>

#include "file/FileTestSupport.h"
#include "Hw/file_shell.h"
#include "HwTest/FileSizeLimit.h"
#include "SignalLogger/SignalLoggerClient.h"
#include "ZelGeneral/file/IDisk.h"
#include "SignalLogger/SignalLoggerMails.h"
#include "SignalLogger/SignalLoggerServer.h"
#include "SignalLoggerTestSupport.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneralTest/ManualClocks.h"

using namespace siglog;
using namespace siltest;

namespace {

constexpr std::int32_t kServerProcessSil = -142;

ZelMail registrationSil(std::int32_t number, const char* alias)
{
    ZelMail mail;
    ConsolePrintMail(number, alias).toMail(mail);
    return mail;
}

ZelMail sampleSil(std::int32_t signal, std::int32_t value, std::int32_t senderModule = 3)
{
    SignalLoggerDataMail sample;
    sample.setSignalId(signal);
    sample.setLong(value);
    ZelMail mail;
    mail.reset(-150, 0, senderModule);
    sample.toMail(mail);
    return mail;
}

class SignalLoggerServerTest : public ::testing::Test, protected MachineReady {
protected:
    SignalLoggerServerTest()
        : card(FILE_TYPE_DISK, DISK_SLOT1, ZelString("SIGLOGCFG.TXT"), FORMAT_STANDARD, false, &disks),
          server(DBI_REGISTERED_SIGNAL_LOGGERS, &disks, readManualTicks, &clock)
    {
        ensureMachine();
        manualTicks() = 5000;
        DataBaseAccess().setBool(ownItem(DBI_SIGNAL_LOGGING_ON), false);
        disks.write(2, "SIGLOGCFG.TXT", "# none\r\n");
    }

    // One 80 ms tick of the server.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            server.tick();
            manualTicks() += 80;
        }
    }
    void deliver(ZelMail mail) { server.onMail(mail); }
    // The file system may upper-case the names of new files.
    std::string logName(const std::string& name) const
    {
        std::string upper = name;
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return disks.exists(2, "SIGNALLOGS/" + name) ? "SIGNALLOGS/" + name : "SIGNALLOGS/" + upper;
    }
    std::string file(const std::string& name) const { return disks.read(2, logName(name)); }
    bool hasFile(const std::string& name) const { return disks.exists(2, logName(name)); }

    TestDisks disks;
    ManualLocalClock clock{2026, 12, 17, 10, 20, 30};
    ZelFileInfo card;
    SignalLoggerServer server;
};

} // namespace

TEST_F(SignalLoggerServerTest, ASilFileHoldsTheSignalTableAndTheSamplesByteForByte)
{
    server.reset(card);
    EXPECT_TRUE(disks.exists(2, "SIGNALLOGS"));
    // 773 = 5 + 3 x 256: signal 5 of module 3.
    deliver(registrationSil(773, "Pressure"));
    deliver(registrationSil(1 + 256 * 3, "Flow"));
    bool ok = false;
    ZelString aliases;
    DataBaseAccess().getString(ownItem(DBI_REGISTERED_SIGNAL_LOGGERS), ok, aliases);
    EXPECT_STREQ("Pressure  Flow  ", aliases.c_str());

    server.setLogging(true);
    EXPECT_EQ("261217_102030.sil", server.getFileName());
    tick();
    server.logLong(5, 3, 42);
    clock.time.milliseconds = 125;
    server.logFloat(1, 3, -1.5);
    deliver(sampleSil(5, -7));
    // Nothing is written before the flush period has passed.
    tick(62);
    EXPECT_FALSE(hasFile("261217_102030.sil"));
    tick(2);
    const std::string first = "ID HwModule Alias\r\n"
                              "01 03       Flow\r\n"
                              "05 03       Pressure\r\n"
                              "HHMMSSMS  ID HW VALUE\r\n"
                              "102030000 05 03 42\r\n"
                              "102030125 01 03 -1.500\r\n"
                              "102030125 05 03 -7\r\n";
    EXPECT_EQ(first, file("261217_102030.sil"));

    // The next flush appends; switching off writes what is gathered.
    server.logLong(1, 3, 8);
    tick(64);
    server.logLong(1, 3, 9);
    server.setLogging(false);
    EXPECT_EQ(first + "102030125 01 03 8\r\n102030125 01 03 9\r\n", file("261217_102030.sil"));
}

TEST_F(SignalLoggerServerTest, SamplesWaitForTheFirstRegistrationAndRoomInTheBuffer)
{
    DataBaseAccess().setBool(ownItem(DBI_SIGNAL_LOGGING_ON), true);
    SignalLoggerServer small(-1, &disks, readManualTicks, &clock, 120);
    small.reset(card);
    small.setLogging(true);
    // Before the first registration after a reset, mail samples are dropped.
    ZelMail early = sampleSil(5, 1);
    small.onMail(early);
    ZelMail registration = registrationSil(773, "Pressure");
    small.onMail(registration);
    // 19 characters a line: the fourth mail sample leaves 44 free and is
    // flushed at once; the local client's samples never are, and none of
    // them is dropped, even past the capacity of 120.
    for (int i = 0; i < 8; ++i) {
        small.logLong(5, 3, 40 + i);
    }
    EXPECT_FALSE(hasFile("261217_102030.sil"));
    small.flush();
    ASSERT_TRUE(hasFile("261217_102030.sil"));
    const std::string written = file("261217_102030.sil");
    for (int i = 0; i < 8; ++i) {
        EXPECT_NE(std::string::npos, written.find("102030000 05 03 " + std::to_string(40 + i) + "\r\n")) << i;
    }
    const std::size_t header = written.size();
    for (int i = 0; i < 4; ++i) {
        ZelMail mail = sampleSil(5, 42);
        small.onMail(mail);
    }
    EXPECT_EQ(header + 4 * 20, file("261217_102030.sil").size());
}

TEST_F(SignalLoggerServerTest, LinesAFullDiskRefusesAreWrittenOnceInOrderWhenRoomReturns)
{
    server.reset(card);
    deliver(registrationSil(773, "Pressure"));
    server.setLogging(true);
    server.logLong(5, 3, 1);
    server.flush();
    const std::string first = file("261217_102030.sil");
    ASSERT_FALSE(first.empty());
    {
        // Room for half a line: the rest of it and the next lines wait.
        FileSizeLimit limit(first.size() + 10);
        ASSERT_TRUE(limit.isSet());
        server.logLong(5, 3, 2);
        server.logLong(5, 3, 3);
        server.flush();
        EXPECT_EQ(1, FSH_getWriteError());
        EXPECT_EQ(first + "102030000 ", file("261217_102030.sil"));
        server.logLong(5, 3, 4);
        server.flush();
        EXPECT_EQ(1, FSH_getWriteError());
        limit.lift();
        server.flush();
        EXPECT_EQ(0, FSH_getWriteError());
    }
    EXPECT_EQ(first + "102030000 05 03 2\r\n102030000 05 03 3\r\n102030000 05 03 4\r\n", file("261217_102030.sil"));

    // A file that the disk refuses from its first byte gets its table whole.
    server.setLogging(false);
    clock.time.second = 40;
    server.setLogging(true);
    {
        FileSizeLimit limit(0);
        ASSERT_TRUE(limit.isSet());
        server.logLong(5, 3, 5);
        server.flush();
        EXPECT_EQ(1, FSH_getWriteError());
        limit.lift();
        server.flush();
    }
    EXPECT_EQ("ID HwModule Alias\r\n05 03       Pressure\r\nHHMMSSMS  ID HW VALUE\r\n102040000 05 03 5\r\n",
              file("261217_102040.sil"));
}

TEST_F(SignalLoggerServerTest, ARegistrationWithLoggingOnStartsLoggingAndNoCardDiscardsTheLines)
{
    server.reset(card);
    DataBaseAccess().setBool(ownItem(DBI_SIGNAL_LOGGING_ON), true);
    deliver(registrationSil(773, "Pressure"));
    EXPECT_TRUE(server.isLogging());

    disks.OSH_setSlotMediumPresent(0, false);
    server.logLong(5, 3, 1);
    server.flush();
    disks.OSH_setSlotMediumPresent(0, true);
    clock.time.second = 40;
    server.logLong(5, 3, 2);
    server.flush();
    EXPECT_FALSE(hasFile("261217_102030.sil"));
    EXPECT_EQ("ID HwModule Alias\r\n05 03       Pressure\r\nHHMMSSMS  ID HW VALUE\r\n102040000 05 03 2\r\n",
              file("261217_102040.sil"));
}

TEST_F(SignalLoggerServerTest, TheLocalClientsLoggersReachTheFileOnTheManualClock)
{
    recorderOf(kServerProcessSil);
    SignalLoggerConfigManagerTxt::setChecksumCheck(false);
    disks.write(2, "SIGLOGCFG.TXT",
                "DigitalSignalChangeLogger ALIAS=Mode VALUEDBID=DBI_TEST_LONG\r\n"
                "AnalogSignalPeriodicSampleLogger ALIAS=Temp VALUEDBID=DBI_TEST_FLOAT PERIOD=1000\r\n");
    DataBaseAccess database;
    database.setLong(element(kLong), 4);
    database.setFloat(element(kFloat), 20.25);
    SignalLoggerClient client(ProcessIdent(-2), -1, &server, false, &disks, readManualTicks);
    ASSERT_EQ(kServerProcessSil, client.getMailSender().getDestination().getProcessId());
    server.reset(card);
    client.loadConfig(card);
    client.tick();
    // Registrations travel by mail to the process; hand them to the server.
    ASSERT_TRUE(hasMails(kServerProcessSil, 2));
    for (ZelMail mail : takeMails(kServerProcessSil, 2)) {
        server.onMail(mail);
    }
    server.setLogging(true);
    client.setLogging(true);
    // The initial values, then a period sample every 13 ticks (1040 ms).
    for (int i = 0; i < 64; ++i) {
        client.tick();
        tick();
        if (i == 20) {
            database.setLong(element(kLong), 6);
            DbParamOrder order;
            order.initShort(kLong, 0, 6u, 0, 0, 0, 1);
            client.onParameterOrder(order);
        }
    }
    EXPECT_EQ("ID HwModule Alias\r\n"
              "01 03       Mode\r\n"
              "02 03       Temp\r\n"
              "HHMMSSMS  ID HW VALUE\r\n"
              "102030000 01 03 4\r\n"
              "102030000 02 03 20.250\r\n"
              "102030000 02 03 20.250\r\n"
              "102030000 01 03 6\r\n"
              "102030000 02 03 20.250\r\n"
              "102030000 02 03 20.250\r\n"
              "102030000 02 03 20.250\r\n",
              file("261217_102030.sil"));
}

TEST_F(SignalLoggerServerTest, OnTheCciClosedFilesMoveFromTempToCustom)
{
    IDisk(nullptr, &disks).setApplicationDiskWriteProtected(false);
    disks.write(1, "FTPROOT/DATA/SYSOUT/TEMP/LEFT.SIL", "old");
    disks.write(1, "FTPROOT/DATA/SYSOUT/CUSTOM/KEEP.TXT", "");
    moduleThree().type = 6;
    server.reset(card);
    EXPECT_TRUE(disks.exists(1, "FTPROOT/DATA/SYSOUT/CUSTOM/LEFT.SIL"));
    EXPECT_FALSE(disks.exists(1, "FTPROOT/DATA/SYSOUT/TEMP/LEFT.SIL"));

    deliver(registrationSil(773, "Pressure"));
    server.setLogging(true);
    server.logLong(5, 3, 1);
    // No card is needed on the CCI.
    disks.OSH_setSlotMediumPresent(0, false);
    server.flush();
    const std::string name = server.getFileName();
    std::string upper = name;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    EXPECT_TRUE(disks.exists(1, "FTPROOT/DATA/SYSOUT/TEMP/" + upper));
    server.setLogging(false);
    moduleThree().type = 0;
    EXPECT_FALSE(disks.exists(1, "FTPROOT/DATA/SYSOUT/TEMP/" + upper));
    EXPECT_EQ("ID HwModule Alias\r\n05 03       Pressure\r\nHHMMSSMS  ID HW VALUE\r\n102030000 05 03 1\r\n",
              disks.read(1, "FTPROOT/DATA/SYSOUT/CUSTOM/" + upper));
}
