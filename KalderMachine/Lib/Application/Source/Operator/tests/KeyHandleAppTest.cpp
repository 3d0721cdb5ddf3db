// The machine key handling over the machine's items: which keys of which
// panel become key mails to the drill context and allocation mails to the
// operator control and the drill context, and what is dropped.
#include "Operator/KeyHandleApp.h"

#include "Base/Mail/AllocMail.h"
#include "Base/alloc/OpControlProcess.h"
#include "DrillTest/RecordingEventReport.h"
#include "OperatorTestRig.h"
#include "RBInterface/RigEventIds.h"
#include "RigCommon/RigCommonDbItemIds.h"

namespace optest {

namespace {

// Used both for the recording sink and for the KeyHandleApp under test. The two must agree, or the
// key mails would not arrive at the sink.
constexpr std::int32_t kDrillContext = 54;

// Created on first use and kept until the program ends, so all tests share it along with any mails
// left in it.
rigc::test::RecordingMailSink& contextSink()
{
    static rigc::test::RecordingMailSink sink(kDrillContext);
    return sink;
}

rigc::test::RecordingMailSink& opControlSink()
{
    static rigc::test::RecordingMailSink sink(OpControlProcess::kProcessId);
    return sink;
}

// "key 50/0", "alloc 1 panel 3 unit 0".
std::string describeMail(ZelMail mail)
{
    // A word of -2 is left out of the text, so the tables stay short and any other value stands
    // out as an extra "word" part.
    if (mail.getMsgId() == KeyMail::kMessageId) {
        KeyMail key;
        key.fromMail(mail);
        return "key " + std::to_string(key.getKeyCode()) + "/" + std::to_string(key.getKeyState()) +
               (key.getWord() == -2 ? "" : " word " + std::to_string(key.getWord()));
    }
    if (mail.getMsgId() == AllocMail::kMessageId) {
        AllocMail alloc;
        alloc.fromMail(mail);
        return "alloc " + std::to_string(alloc.getAllocate() ? 1 : 0) + " panel " + std::to_string(alloc.getOperator()) +
               " unit " + std::to_string(alloc.getUnit()) + " kind " + std::to_string(alloc.getKind());
    }
    return "mail " + std::to_string(mail.getMsgId());
}

// Also checks the sender of each mail, so every table that goes through here covers that without a
// column for it.
std::vector<std::string> describeAll(std::vector<ZelMail> mails)
{
    std::vector<std::string> out;
    for (ZelMail& mail : mails) {
        EXPECT_EQ(-2, mail.getSender().getProcessId());
        out.push_back(describeMail(mail));
    }
    return out;
}

// Panel 2 holds the machine in every test, and panels 0 to 3 all start calibrated. A test that
// wants something else changes it after this.
class KeyHandleAppTest : public OperatorRigTest {
protected:
    KeyHandleAppTest() : keys(kDrillContext, &report)
    {
        // Empties what an earlier test may have left. The calls also create both sinks before the
        // first key is handled.
        contextSink().take();
        opControlSink().take();
        rig.setLong(kAllocByOpNo, 2);
        for (std::int32_t panel = 0; panel < 4; ++panel) {
            setPanelCalibrated(panel, true);
        }
    }
    // The item has one element per panel, so it is written through a full identifier with the
    // panel as its last part.
    void setPanelCalibrated(std::int32_t panel, bool calibrated)
    {
        kmtest::machineDatabase().setBool(DataBaseIdent(DBI_PANEL_IS_CALIBRATED, DataBaseIdent::kOwnUnit, panel),
                                          calibrated);
    }

    // Declared before keys, whose constructor takes its address.
    rb::test::RecordingEventReport report;
    KeyHandleApp keys;
};

} // namespace

// The sinks only record, so the allocation item stays at 2 and panel 2 remains the holder for all
// rows. Key 50 passes from panel 2 and is dropped from panel 3. Key 32 instead goes to both
// receivers: panel 3 asks with "alloc 1", panel 2 gives up with "alloc 0", and its release sends
// nothing.
TEST_F(KeyHandleAppTest, KeysOfTheHoldingPanelBecomeKeyMails)
{
    using Mails = std::vector<std::string>;
    const struct {
        std::int32_t code, state, panel;
        Mails context;
        Mails opControl;
    } rows[] = {
        {50, 0, 2, {"key 50/0"}, {}},
        {50, 1, 2, {"key 50/1"}, {}},
        {50, 0, 3, {}, {}},
        {41, 0, 2, {"key 41/0"}, {}},
        {106, 1, 2, {"key 106/1"}, {}},
        {33, 0, 2, {"key 33/0"}, {}},
        {34, 1, 2, {}, {}},
        {39, 0, 2, {}, {}},
        {104, 0, 2, {}, {}},
        {107, 0, 2, {}, {}},
        {31, 0, 2, {}, {}},
        // The allocation key: another panel asks, the holder releases.
        {32, 0, 3, {"alloc 1 panel 3 unit 0 kind 0"}, {"alloc 1 panel 3 unit 0 kind 0"}},
        {32, 0, 2, {"alloc 0 panel 2 unit 0 kind 0"}, {"alloc 0 panel 2 unit 0 kind 0"}},
        {32, 1, 2, {}, {}},
        {32, 1, 3, {}, {}},
    };
    for (const auto& row : rows) {
        keys.handleKey(row.code, row.state, row.panel);
        EXPECT_EQ(row.context, describeAll(contextSink().take())) << row.code << "/" << row.state << " " << row.panel;
        EXPECT_EQ(row.opControl, describeAll(opControlSink().take())) << row.code << "/" << row.state;
    }
}

// One item is set at a time, so each is shown to block by itself. The three keys cover an ordinary
// key, the holder giving up the machine and another panel asking for it; none may get through.
TEST_F(KeyHandleAppTest, ForcedOutputsAndTheEmergencyStopDropEveryKey)
{
    for (std::int32_t id : {DBI_DRI_FORCED_OUTPUT, DBI_PIPELOADER_FORCED_OUTPUT, DBI_KM_COMMON_FORCED_OUTPUT,
                            DBI_STINGERS_FORCED_OUTPUT, DBI_WRENCH_FORCED_OUTPUT, DBI_EMERGENCY_STOP_ACTIVATED}) {
        rig.setBool(id, true);
        keys.handleKey(50, 0, 2);
        keys.handleKey(32, 0, 2);
        keys.handleKey(32, 0, 3);
        EXPECT_TRUE(contextSink().take().empty()) << id;
        EXPECT_TRUE(opControlSink().take().empty()) << id;
        rig.setBool(id, false);
    }
    // With all items cleared the same key passes again, which shows that the items caused the
    // silence above.
    keys.handleKey(50, 0, 2);
    EXPECT_EQ(1u, contextSink().take().size());
}

// With the remote panel active, even the holder's allocation key is dropped. An uncalibrated panel
// loses its motor keys, and the press, but not the release, reports EV_PANEL_NOT_CALIBRATED.
TEST_F(KeyHandleAppTest, RemotePanelKeepsTheAllocationAndCalibrationGatesTheMotorKeys)
{
    rig.setBool(DBI_REMOTE_ACTIVATED, true);
    keys.handleKey(32, 0, 2);
    EXPECT_TRUE(contextSink().take().empty());
    rig.setBool(DBI_REMOTE_ACTIVATED, false);

    setPanelCalibrated(2, false);
    keys.handleKey(33, 0, 2);
    keys.handleKey(33, 1, 2);
    EXPECT_TRUE(contextSink().take().empty());
    EXPECT_EQ(std::vector<rb::test::RecordingEventReport::Report>{
                  rb::test::RecordingEventReport::stateReport(EV_PANEL_NOT_CALIBRATED, true)},
              report.reports());
    // The check reads the panel's own element.
    setPanelCalibrated(0, false);
    // Now panel 0 is the uncalibrated one and the key comes from panel 2. A check that read the
    // first element for every panel would drop it.
    setPanelCalibrated(2, true);
    keys.handleKey(34, 0, 2);
    EXPECT_EQ(std::vector<std::string>{"key 34/0"}, describeAll(contextSink().take()));
}

} // namespace optest
