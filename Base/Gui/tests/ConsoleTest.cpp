// The console controls through their menu: a typed command reaches the
// console commander, its result shows "OK" or "????", the history keeps the
// last 20 lines carried out; the message view follows the module named by
// the console item.
#include "ControlBench.h"
#include "Gui/ConsoleCommandEdit.h"
#include "Base/Mail/ConsoleCommandMail.h"
#include "Base/items/BaseLocalDbTable.h"
#include "Gui/ConsoleMessageView.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/process/ProcessMapEntry.h"

namespace {

using namespace bench;

constexpr int kCommanderProcess = 10052;

// The console commander of this module: held, its mailbox read by the test.
class Commander : public ZelProcess {
public:
    Commander()
        : ZelProcess(kCommanderProcess, ProcessSetup{TaskPriority{10}, StackSize{32768}, MailboxSize{50}},
                     "GuiBenchCommander", nullptr, true)
    {
    }
    // Receives nothing, so mails stay in the mailbox until commandsSent() takes them.
    void run() override {}
};

Commander& commander()
{
    // Made on the first call and kept until the program ends, so all tests share one process and
    // one mailbox. The map entry is added before the process with the same number is constructed.
    static Commander* s_commander = [] {
        ProcessMap::instance()->add(ProcessMapEntry(kCommanderProcess, ownModuleType(), "GuiBenchCommander",
                                                    ConsoleCommandEdit::kLocalCommander));
        return new Commander;
    }();
    return *s_commander;
}

std::vector<std::string> commandsSent()
{
    std::vector<std::string> out;
    ZelMail mail;
    while (commander().tryReceive(mail)) {
        // Mails of other kinds are taken out and dropped. The call always empties the mailbox, so
        // a second call returns only what came in between.
        if (mail.getMsgId() != ConsoleCommandMail::kMessageId) continue;
        ConsoleCommandMail command;
        command.fromMail(mail);
        out.push_back(command.getCommand().c_str());
    }
    return out;
}

// Lines of a console, newest first.
class ConsoleLines : public IMessageSource {
public:
    // Without lines the answer is an empty string, as front() must not be called on an empty
    // vector.
    void newestLine(ZelString& line) override { line = lines.empty() ? ZelString() : ZelString(lines.front().c_str()); }
    long lineCount() override { return static_cast<long>(lines.size()); }
    void hold() override {}
    void release() override {}
    void copyLines(long first, long count, std::vector<ZelString>& out) override
    {
        // Stops at the last line, so fewer than count may be added: with two lines, first 1 and
        // count 5 give one. Lines are appended and out is not cleared; first must not be negative.
        for (long i = first; i < first + count && i < lineCount(); ++i) out.push_back(lines[static_cast<std::size_t>(i)].c_str());
    }
    std::vector<std::string> lines;
};

class ConsoleTest : public ControlBench {
protected:
    void SetUp() override
    {
        ControlBench::SetUp();
        commander();
        // Called for its side effect: commands left by an earlier test would otherwise turn up in
        // this one's comparisons.
        commandsSent();
        db.setLong(DataBaseIdent::own(BaseLocalDbTable::kConsoleModuleSelection), currentModuleNumber());
        db.setLong(result, 0);
    }
    void answer(std::int32_t value)
    {
        db.setLong(result, value);
        tick();
    }
    const DataBaseIdent result = DataBaseIdent::own(ConsoleCommandEdit::kOwnResultItem);
};

TEST_F(ConsoleTest, TypedCommandReachesTheCommanderAndItsResultShows)
{
    ConsoleCommandEdit edit(1, &owner(), 10, 400, 600, 30);
    show({&edit});
    press(-2);
    // The prompt and its space are followed by one blank cell for the cursor. Neither prompt nor
    // blank is sent, so "> ab " goes out as "ab".
    EXPECT_EQ(edit.getText().c_str(), std::string(">  "));
    type("ab");
    press(-2);
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{"ab"}));
    EXPECT_FALSE(edit.isReady());
    press(-2);  // waiting: no new line
    EXPECT_FALSE(edit.isEditing());
    tick();  // no result yet
    EXPECT_EQ(edit.getText().c_str(), std::string("> ab "));
    answer(1);
    EXPECT_EQ(edit.getText().c_str(), std::string("OK"));
    EXPECT_EQ(edit.getHistory().size(), 1u);
    bool ok = false;
    // The edit puts the item back to 0 once it has read the result, so the same answer can count
    // again for the next command.
    EXPECT_EQ(db.getLong(result, ok), 0);  // taken

    press(-2);
    type("zz");
    press(-2);
    answer(2);
    EXPECT_EQ(edit.getText().c_str(), std::string("????"));
    EXPECT_EQ(edit.getHistory().size(), 1u);  // a failed command is not kept

    press(-2);
    press(-4);  // the newest line again, editable
    EXPECT_EQ(edit.getText().c_str(), std::string("> ab "));
    // In "> ab " the a is at 2, the b at 3 and the cursor cell at 4. One step left puts the cursor
    // on the b, and typing moves it on to 4.
    press(-6);
    type("x");  // overwrites b; the cursor on the cursor cell again
    EXPECT_EQ(edit.getText().c_str(), std::string("> ax "));
    EXPECT_EQ(edit.getCursor(), 4);
    press(-19);
    press(-16);  // at the first command character: nothing
    press(-6);
    // Position 2, right after the prompt, is the lowest the cursor goes, so the step left from
    // there has no effect.
    EXPECT_EQ(edit.getCursor(), 2);
    press(-2);
    // The failed "zz" is here too: it did reach the commander and the mailbox has not been emptied
    // since "ab". The recalled line is sent as edited.
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{"zz", "ax"}));
}

TEST_F(ConsoleTest, TypingOnTheIdleEditStartsTheLineButNotWhileACommandWaits)
{
    ConsoleCommandEdit edit(1, &owner(), 10, 400, 600, 30);
    show({&edit});
    type("he");
    EXPECT_TRUE(edit.isEditing());
    EXPECT_EQ(edit.getText().c_str(), std::string("> he "));
    press(-2);
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{"he"}));
    type("x");  // the line stays until its result
    EXPECT_FALSE(edit.isEditing());
    EXPECT_EQ(edit.getText().c_str(), std::string("> he "));
    answer(1);
    // The x typed during the wait was dropped, not stored, or the new line would begin with it.
    type("y");
    EXPECT_EQ(edit.getText().c_str(), std::string("> y "));
}

TEST_F(ConsoleTest, HistoryKeepsTheLastTwentyAndBrowsingStopsAtItsEnds)
{
    ConsoleCommandEdit edit(1, &owner(), 10, 400, 600, 30);
    show({&edit});
    // Commands 0 to 20 are one more than the history holds, so 0 falls out and 1 becomes the
    // oldest. Each one needs its answer, since a waiting edit opens no new line.
    for (int i = 0; i < 21; ++i) {
        press(-2);
        type(std::to_string(i).c_str());
        press(-2);
        answer(1);
    }
    ASSERT_EQ(edit.getHistory().size(), 20u);
    EXPECT_EQ(edit.getHistory().front().c_str(), std::string("> 1 "));
    press(-2);
    press(-21);  // the oldest
    press(-4);   // stays there
    EXPECT_EQ(edit.getText().c_str(), std::string("> 1 "));
    // From the newest line, 20, the step forward finds nothing later and stays.
    press(-22);
    press(-5);
    EXPECT_EQ(edit.getText().c_str(), std::string("> 20 "));
    press(-3);  // escape: the line is dropped
    EXPECT_EQ(edit.getText().c_str(), std::string("OK"));
    EXPECT_TRUE(edit.hasFocus());
    // Takes the 21 commands of this test out of the shared mailbox, which has room for 50.
    commandsSent();
}

TEST_F(ConsoleTest, MessageViewFollowsTheModuleOfTheConsoleItem)
{
    ConsoleLines local, other;
    local.lines = {"local line"};
    other.lines = {"module 3 line"};
    ConsoleMessageSources::setLocal(&local);
    ConsoleMessageSources::setModule(3, &other);
    // Module 4 is registered with no source, while 9 is not registered at all. The view tells the
    // two cases apart by different reports.
    ConsoleMessageSources::setModule(4, nullptr);
    ConsoleMessageView view(1, &owner(), 10, 10, 600, 300);
    TestControl focus(1, 500, 400, 10, 10);
    focus.setSelectable(true);
    show({&focus, &view});
    EXPECT_EQ(view.getSource(), &local);
    const DataBaseIdent module = DataBaseIdent::own(BaseLocalDbTable::kConsoleModuleSelection);
    db.setLong(module, 3);
    // The view looks up its source on activation, so every change of the module item here is
    // followed by one.
    view.activate(false);
    EXPECT_EQ(view.getSource(), &other);
    view.invalidate();
    tick();  // the module's lines replace the local ones
    EXPECT_TRUE(view.isPainted());
    // Invalidated again so that isPainted() speaks for the next tick alone, which draws nothing
    // while the newest line is the same.
    view.invalidate();
    tick();  // nothing new
    EXPECT_FALSE(view.isPainted());
    // The newest line is the first in the list, so a new one is inserted at the front.
    other.lines.insert(other.lines.begin(), "newer");
    tick();
    EXPECT_TRUE(view.isPainted());
    db.setLong(module, 4);
    view.activate(false);
    EXPECT_TRUE(reports.has("ConsoleMessageView(4):49"));
    db.setLong(module, 9);
    view.activate(false);
    EXPECT_TRUE(reports.has("ConsoleMessageView(9):54"));
    // Neither failed selection replaced the source: the view still has the one of module 3.
    EXPECT_EQ(view.getSource(), &other);
}

}  // namespace
