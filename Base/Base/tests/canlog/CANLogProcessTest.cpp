#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/canlog/CANLogProcess.h"
#include "Base/Mail/ConsoleCommandMail.h"
#include "Hw/OsShell.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/ZelDDCanMailWithTime.h"
#include "ZelGeneral/can/ZelDumpCanLog.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/exception/DeadThreadMail.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "eventreport/MailboxReader.h"
#include "process/OwnProcess.h"

using namespace zel::can;

namespace {

// What the process asked of the loggers, in order, as "<net> <call>".
struct CanLogCalls {
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }
    void add(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(call);
    }
    std::mutex mutex;
    std::vector<std::string> calls;
};

class RecordingCanLogger : public ICanLogger {
public:
    RecordingCanLogger(const char* name, CanLogCalls& calls) : m_name(name), m_calls(calls) {}
    void clear() override { m_calls.add(m_name + " clear"); }
    bool writeTo(ZelText& stream) override
    {
        m_calls.add(m_name + " write");
        if (failWrite || !stream.open(ZelText::TextWrite)) {
            return false;
        }
        stream.writeLine(ZelString(m_name.c_str()), true);
        stream.close();
        return true;
    }
    void logFrame(const DDCanMailWithTime& frame) override
    {
        m_calls.add(m_name + " frame " + std::to_string(frame.getTime()));
    }
    void dump() override { m_calls.add(m_name + " dump"); }
    bool failWrite = false;

private:
    std::string m_name;
    CanLogCalls& m_calls;
};

// Pauses of a millisecond, so the test does not wait for the idle sleep.
class ShortPauses : public zel::hw::OsShell {
public:
    void OSH_sleep(std::uint32_t) override { OsShell::OSH_sleep(1); }
};

class CanLogTestDumpMail : public Message {
public:
    CanLogTestDumpMail() : Message(ZelDumpCanLog::kMessageId) {}
    void write(ZelMail&) const override {}
    void read(ZelMail&) override {}
};

// The process takes its id from the entry of its logical number in the
// program's process map, which an earlier test of the program may have
// filled with the base processes: each test runs its checks in a process of
// its own, on a rig made there.
struct CanLogRig {
    CanLogRig()
    {
        proctest::ensureShell();
        ProcessMap::instance()->add(
            ProcessMapEntry(-60, proctest::getModuleInfoType(), "CANLogProcess", CANLogProcess::kLogicalNumber));
        process = new CANLogProcess(central, local, &pauses);
        process->resume();
    }
    // The answer to a load/save order about the net and the file.
    std::int32_t order(std::int32_t command, std::int32_t net, const ZelFileInfo& file)
    {
        LoadSaveMail mail;
        mail.setTransfer(command, 0, ZelFileInfo(), net);
        return reader.order(process->getProcessIdent(), mail, command, file);
    }
    // Waits until the process has handled what was sent before.
    void sync() { order(2, 0, ZelFileInfo()); }

    CanLogCalls calls;
    RecordingCanLogger central{"central", calls};
    RecordingCanLogger local{"local", calls};
    ShortPauses pauses;
    ertest::Reader reader{-179};
    CANLogProcess* process = nullptr;
};

CanLogRig& canLogRig()
{
    static CanLogRig* const instance = new CanLogRig();
    return *instance;
}

ZelFileInfo ramFile(const char* name)
{
    return ZelFileInfo(FILE_TYPE_RAM, DISK_NONE, ZelString(name), FORMAT_STANDARD, false);
}

} // namespace

TEST(CANLogProcessTest, ADumpMailAndADeadThreadDumpBothLogsLocalNetFirst)
{
    basetest::expectChecksPassInOwnProcess([&] {
        CanLogRig& r = canLogRig();
        EXPECT_STREQ("CANLogProcess", r.process->getName().c_str());
        EXPECT_EQ(-60, r.process->getProcessIdent().getProcessId());
        FailedChecks checks;
        r.sync();
        r.calls.take();
        r.reader.send(r.process->getProcessIdent(), CanLogTestDumpMail());
        r.sync();
        EXPECT_EQ((std::vector<std::string>{"local dump", "central dump"}), r.calls.take());

        ZelProcessBase::sendToSubscribers(r.reader.getProcessIdent(),
                                          zel::exception::DeadThreadMail(0, 0, -77, ZelString("Worker")));
        r.sync();
        EXPECT_EQ((std::vector<std::string>{"local dump", "central dump"}), r.calls.take());
    });
}

TEST(CANLogProcessTest, FramesGoToTheLoggerOfTheirNet)
{
    basetest::expectChecksPassInOwnProcess([&] {
        CanLogRig& r = canLogRig();
        r.sync();
        r.calls.take();
        for (std::uint16_t net : {0, 1, 2, 3}) {
            r.reader.send(r.process->getProcessIdent(),
                          ZelDDCanMailWithTime(DDCanMailWithTime(DDCanFrame(), 100 + net, 0), net));
        }
        r.sync();
        EXPECT_EQ((std::vector<std::string>{"central frame 100", "local frame 101"}), r.calls.take());
    });
}

TEST(CANLogProcessTest, LoadSaveOrdersAndTheirAnswers)
{
    basetest::expectChecksPassInOwnProcess([&] {
        CanLogRig& r = canLogRig();
        FailedChecks checks;
        const ZelFileInfo disk(FILE_TYPE_DISK, DISK_DATA, ZelString("CANSAVE.TXT"), FORMAT_STANDARD, false);
        struct Case {
            std::int32_t command, net;
            ZelFileInfo file;
            std::int32_t result;
            std::vector<std::string> calls;
        };
        const std::vector<Case> cases = {
            {1, 0, disk, 4, {}},
            {1, 0, ramFile("CANSAVE.TXT"), 1, {"central write"}},
            {1, 1, ramFile("CANSAVE1.TXT"), 1, {"local write"}},
            {1, 2, ramFile("CANSAVE2.TXT"), 4, {}},
            {3, 0, ramFile("CANSAVE1.TXT"), 0, {}},
            {3, 0, ramFile("CANSAVE1.TXT"), 4, {}},
            {3, 0, disk, 4, {}},
            {2, 0, ramFile("CANSAVE.TXT"), 4, {}},
            {4, 1, ZelFileInfo(), 0, {"local clear"}},
            {4, 5, ZelFileInfo(), 4, {}},
        };
        r.sync();
        r.calls.take();
        for (const Case& c : cases) {
            EXPECT_EQ(c.result, r.order(c.command, c.net, c.file)) << "command " << c.command << " net " << c.net;
            EXPECT_EQ(c.calls, r.calls.take()) << "command " << c.command << " net " << c.net;
        }
        // The saved log is the logger's text.
        ZelRamFile saved(ZelString("CANSAVE.TXT"));
        ASSERT_TRUE(saved.open(ZelText::BinaryRead));
        char text[32] = {};
        EXPECT_EQ(9, saved.read(text, 1, sizeof text));
        saved.close();
        EXPECT_EQ(std::string("central\r\n"), std::string(text));

        r.central.failWrite = true;
        EXPECT_EQ(4, r.order(1, 0, ramFile("CANSAVE.TXT")));
        r.central.failWrite = false;
        // Reported: the save and the remove of a disk file and both orders of
        // command 2.
        EXPECT_EQ(4U, checks.files().size());
    });
}

TEST(ConsoleCommandMailTest, TheCommandLineTravelsInTheMail)
{
    basetest::expectChecksPassInOwnProcess([&] {
        ZelMail mail;
        ConsoleCommandMail(ZelString("canlog dump 1")).toMail(mail);
        EXPECT_EQ(-140, mail.getMsgId());
        ConsoleCommandMail back;
        back.fromMail(mail);
        EXPECT_STREQ("canlog dump 1", back.getCommand().c_str());
    });
}
