#include <gtest/gtest.h>

#include <vector>

#include "ZelGeneral/canftp/CanFtpClientProxy.h"
#include "canftp/CanFtpTestSupport.h"
#include "support/PrintCapture.h"

using canftptest::kOwnModule;
using canftptest::ScriptedOwner;
using canftptest::slotFile;

namespace {

constexpr std::int32_t kOwnerId = 143;

ScriptedOwner& owner()
{
    canftptest::workFolder();
    static ScriptedOwner& process = ScriptedOwner::withId(kOwnerId);
    return process;
}

} // namespace

TEST(CanFtpOwnerStep, PutWithSaveTellsTheOwnerAfterTheTransfer)
{
    struct Case {
        std::vector<std::int32_t> answers;
        std::int32_t result;
        std::vector<std::int32_t> modes;
    };
    const Case cases[] = {
        {{2}, 0, {0, 2}},
        {{3}, 0, {0, 2}},
        {{1, 2}, 0, {0, 0, 2}},
        {{6}, 3, {0}},
        {{5}, 2, {0}},
        {{9}, 1, {0}},
    };
    ScriptedOwner& process = owner();
    CanFtpClientProxy* proxy = CanFtpClientProxy::instance();
    for (const Case& c : cases) {
        process.script(c.answers);
        EXPECT_EQ(c.result, proxy->putWithSave(kOwnModule, process.getProcessIdent(), 3, slotFile("OWNED.TXT")))
            << c.answers.front();
        EXPECT_EQ(c.modes, process.modes()) << c.answers.front();
    }
}

TEST(CanFtpOwnerStep, GetWithLoadTellsModeThreeOrFive)
{
    struct Case {
        std::vector<std::int32_t> answers;
        std::int32_t result;
        std::vector<std::int32_t> modes;
    };
    const Case cases[] = {
        {{3}, 0, {1, 3}},
        {{2}, 0, {1, 3}},
        {{4}, 1, {1, 5}},
        {{7}, 7, {1, 5}},
        {{0}, 0, {1}},
    };
    ScriptedOwner& process = owner();
    CanFtpClientProxy* proxy = CanFtpClientProxy::instance();
    for (const Case& c : cases) {
        process.script(c.answers);
        EXPECT_EQ(c.result, proxy->getWithLoad(kOwnModule, process.getProcessIdent(), 3, slotFile("OWNED.TXT")))
            << c.answers.front();
        EXPECT_EQ(c.modes, process.modes()) << c.answers.front();
    }
}

TEST(CanFtpOwnerStep, OwnerStepGoesThroughTheServerOnAnswerOne)
{
    ScriptedOwner& process = owner();
    CanFtpClientProxy* proxy = CanFtpClientProxy::instance();
    process.script({1, 1, 5});
    EXPECT_EQ(2, proxy->ownerStep(kOwnModule, process.getProcessIdent(), 8)) << "the server maps 5 to 2";
    EXPECT_EQ((std::vector<std::int32_t>{4, 4, 4}), process.modes());

    process.script({6});
    EXPECT_EQ(3, proxy->ownerStep(kOwnModule, process.getProcessIdent(), 8));
    EXPECT_EQ(std::vector<std::int32_t>{4}, process.modes());
}

TEST(CanFtpOwnerStep, MissingOwnerGivesSeven)
{
    canftptest::workFolder();
    CanFtpClientProxy* proxy = CanFtpClientProxy::instance();
    PrintCapture prints;
    const ProcessIdent nobody(proctest::localId(144), 0, 2);
    EXPECT_EQ(7, proxy->putWithSave(kOwnModule, nobody, 0, slotFile("OWNED.TXT")));
    EXPECT_TRUE(prints.contains("Process(144) doesn't exist:"));
}
