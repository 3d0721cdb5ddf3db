#include <gtest/gtest.h>

#include <cstdint>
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

// The owner's scripted answers, the transfer's result and the modes the
// owner was told, in order.
struct OwnerCase {
    std::vector<std::int32_t> answers;
    std::int32_t result;
    std::vector<std::int32_t> modes;
};

// putWithSave or getWithLoad of the proxy.
using OwnerTransfer = std::int32_t (CanFtpClientProxy::*)(std::int32_t, const ProcessIdent&, std::int32_t,
                                                          const ZelFileInfo&);

void expectOwnerCases(OwnerTransfer transfer, const std::vector<OwnerCase>& cases)
{
    ScriptedOwner& process = owner();
    CanFtpClientProxy* proxy = CanFtpClientProxy::instance();
    for (const OwnerCase& c : cases) {
        process.script(c.answers);
        EXPECT_EQ(c.result, (proxy->*transfer)(kOwnModule, process.getProcessIdent(), 3, slotFile("OWNED.TXT")))
            << c.answers.front();
        EXPECT_EQ(c.modes, process.modes()) << c.answers.front();
    }
}

} // namespace

TEST(CanFtpOwnerStep, PutWithSaveTellsTheOwnerAfterTheTransfer)
{
    const std::vector<OwnerCase> cases = {
        {{2}, 0, {0, 2}},
        {{3}, 0, {0, 2}},
        {{1, 2}, 0, {0, 0, 2}},
        {{6}, 3, {0}},
        {{5}, 2, {0}},
        {{9}, 1, {0}},
    };
    expectOwnerCases(&CanFtpClientProxy::putWithSave, cases);
}

TEST(CanFtpOwnerStep, GetWithLoadTellsModeThreeOrFive)
{
    const std::vector<OwnerCase> cases = {
        {{3}, 0, {1, 3}},
        {{2}, 0, {1, 3}},
        {{4}, 1, {1, 5}},
        {{7}, 7, {1, 5}},
        {{0}, 0, {1}},
    };
    expectOwnerCases(&CanFtpClientProxy::getWithLoad, cases);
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
