// The motor status bar mail: the words of each mail, the symbol codes and
// no repeats, received by a real mailbox of the display process.
#include "MotorControlFSM/MotorStatusBarMail.h"

#include <gtest/gtest.h>

#include <vector>

#include "Base/Mail/StatusBarMail.h"
#include "Base/config/SystemConfiguration.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

struct Shown {
    std::int32_t item;
    std::int32_t position;
    std::int32_t code;
    bool operator==(const Shown& o) const { return item == o.item && position == o.position && code == o.code; }
};

std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << s.item << "/" << s.position << "/" << s.code;
}

rigc::test::RecordingMailSink& displaySink()
{
    static rigc::test::RecordingMailSink sink(-4);
    return sink;
}

std::vector<Shown> shown()
{
    std::vector<Shown> out;
    for (ZelMail& mail : displaySink().take()) {
        EXPECT_EQ(StatusBarMail::kMessageId, mail.getMsgId());
        StatusBarMail message;
        message.fromMail(mail);
        out.push_back({message.getValue(), message.getSymbol(), message.getSymbolState()});
    }
    return out;
}

} // namespace

TEST(MotorStatusBarMailTest, CodesAndNoRepeats)
{
    shown();
    MotorStatusBarMail bar(3, 1, 2, 1, 2, 3, false, true);
    bar.send(MotorStatusBarMail::kThrust, 0); // the start status: nothing
    EXPECT_TRUE(shown().empty());
    const struct {
        std::int32_t motor;
        std::int32_t status;
        std::vector<Shown> mails;
    } steps[] = {
        {1, 1, {{1, 2, 8}}}, {1, 1, {}}, {1, 3, {{1, 2, 6}}}, {2, 2, {{2, 3, 10}}},
        {0, 1, {{3, 1, 8}}}, {0, 0, {{3, 1, 9}}},
    };
    for (const auto& s : steps) {
        bar.send(s.motor, s.status);
        EXPECT_EQ(s.mails, shown()) << s.motor << " " << s.status;
    }
}

TEST(MotorStatusBarMailTest, DriveAlsoShownInTheThrustPlace)
{
    shown();
    MotorStatusBarMail bar(3, 1, 2, 1, 2, 3, true, true);
    bar.send(MotorStatusBarMail::kDrive, 2);
    EXPECT_EQ((std::vector<Shown>{{2, 3, 10}, {1, 2, 10}}), shown());
    bar.send(MotorStatusBarMail::kThrust, 2);
    EXPECT_TRUE(shown().empty());
}

TEST(MotorStatusBarMailTest, BadMotorOrLubeWithoutPlaceSendsNothing)
{
    shown();
    FailedChecks checks;
    MotorStatusBarMail bar(3, 1, 2, 1, 2, 3, false, false);
    bar.send(0, 1);
    bar.send(3, 1);
    bar.send(-1, 1);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(3u, checks.count());
    bar.send(1, 7); // unknown status: code 6
    EXPECT_EQ((std::vector<Shown>{{1, 2, 6}}), shown());
}

namespace {

class StatusBarSystemConfiguration : public SystemConfiguration {
public:
    void set(int index, std::int32_t value) { item(index).value = value; }
};

} // namespace

TEST(MotorStatusBarMailTest, NetworkComputerGetsACopyWhenConfigured)
{
    shown();
    static rigc::test::RecordingMailSink cci(-53);
    cci.take();
    StatusBarSystemConfiguration system;
    MotorStatusBarMail bar(3, 1, 2, 1, 2, 3, false, true, &system);
    bar.send(MotorStatusBarMail::kThrust, 1);
    EXPECT_TRUE(cci.take().empty());
    system.set(SystemConfiguration::CCI_1, 1);
    bar.send(MotorStatusBarMail::kThrust, 2);
    const std::vector<ZelMail> copies = cci.take();
    ASSERT_EQ(1u, copies.size());
    EXPECT_EQ(-2, copies[0].getSender().getProcessId());
    EXPECT_EQ((std::vector<Shown>{{1, 2, 8}, {1, 2, 10}}), shown());
}
