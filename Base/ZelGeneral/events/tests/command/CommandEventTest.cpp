/*
 * Runs CommandEvent::executeCommand against a counting command and a recording dispatcher, so that
 * both halves of its work show: whether the command ran and whether a CompletionEvent was
 * dispatched afterwards. The other tests cover ownership, since the event takes its command either
 * as a shared pointer or as a plain one, and the refusal of a null command in both forms.
 */
#include "ZelGeneral/command/CommandEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/thread/CompletionEvent.h"

using zel::events::CommandEvent;
using zel::events::CompletionEvent;
using zel::events::Event;
using zel::events::ICommand;

namespace {

class CountingCommand : public ICommand {
public:
    explicit CountingCommand(bool enabled) : m_enabled(enabled) {}
    bool isEnabled() const override { return m_enabled; }
    void execute() override { ++executed; }
    std::intptr_t getResult() const override { return 0; }

    int executed = 0;

private:
    bool m_enabled;
};

class CommandRecordingDispatcher : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<Event>& event) override { events.push_back(event); }
    std::vector<boost::intrusive_ptr<Event>> events;
};

} // namespace

TEST(CommandEventTest, EnabledCommandRunsAndReportsItsCompletion)
{
    CountingCommand command(true);
    CommandRecordingDispatcher completion;
    // Priority 5 and id 9 differ so that swapping them would show in the completion event, which
    // must carry both over.
    boost::intrusive_ptr<CommandEvent> event(new CommandEvent(5, 9, &command, &completion));
    event->executeCommand();

    EXPECT_EQ(1, command.executed);
    ASSERT_EQ(1u, completion.events.size());
    const auto* done = dynamic_cast<const CompletionEvent*>(completion.events[0].get());
    ASSERT_NE(nullptr, done);
    EXPECT_EQ(5, done->getPriority());
    EXPECT_EQ(9, done->getId());
}

TEST(CommandEventTest, DisabledCommandNeitherRunsNorReports)
{
    CountingCommand command(false);
    CommandRecordingDispatcher completion;
    boost::intrusive_ptr<CommandEvent> event(new CommandEvent(&command, &completion));
    event->executeCommand();
    EXPECT_EQ(0, command.executed);
    EXPECT_TRUE(completion.events.empty());

    // An enabled command without a completion dispatcher still runs; the null pointer only means
    // that nobody is told.
    CountingCommand quiet(true);
    boost::intrusive_ptr<CommandEvent> unreported(new CommandEvent(&quiet, nullptr));
    unreported->executeCommand();
    EXPECT_EQ(1, quiet.executed);
}

TEST(CommandEventTest, ClonesShareASharedCommandAndPlainOnesStayTheCallers)
{
    auto shared = std::make_shared<CountingCommand>(true);
    {
        boost::intrusive_ptr<Event> event(new CommandEvent(shared, nullptr));
        // One count is the local variable and one the event. The clone below adds a third, so it
        // shares the command instead of copying it.
        EXPECT_EQ(2, shared.use_count());
        boost::intrusive_ptr<Event> copy = event->clone();
        EXPECT_EQ(3, shared.use_count());
        EXPECT_EQ(0, copy->inheritanceDistance(zel::util::TypeInfo(typeid(CommandEvent))));
        EXPECT_EQ(1, copy->inheritanceDistance(zel::util::TypeInfo(typeid(Event))));
        EXPECT_TRUE(copy->isExactType());
    }
    EXPECT_EQ(1, shared.use_count());

    // This command lives on the stack, so an event that deleted it would corrupt the test. Using
    // it after the block shows that it outlives the event.
    CountingCommand owned(true);
    {
        boost::intrusive_ptr<CommandEvent> event(new CommandEvent(&owned, nullptr));
        EXPECT_EQ(&owned, event->getCommand().get());
    }
    owned.execute();
    EXPECT_EQ(1, owned.executed);
}

TEST(CommandEventTest, NullCommandIsRefused)
{
    // Construction itself must throw, and the text must name the checked expression, which tells
    // the two constructors apart.
    const std::string shared =
        failuretest::thrownText([] { CommandEvent event(std::shared_ptr<ICommand>(), nullptr); });
    EXPECT_NE(std::string::npos, shared.find("spCmd.get()")) << shared;
    const std::string plain =
        failuretest::thrownText([] { CommandEvent event(static_cast<ICommand*>(nullptr), nullptr); });
    EXPECT_NE(std::string::npos, plain.find("pCmd")) << plain;
}
