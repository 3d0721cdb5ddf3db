/*
 * Puts samplers that log their calls into a log group and compares the log after starting,
 * stopping, adding and removing. Samplers are started and stopped with the group, and the group
 * deletes those it still holds when it is destroyed. The last test makes a sampler fail to start
 * and checks that the group falls back to its former state.
 */
#include "ZelGeneral/log/detail/AbstractLogGroup.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using zel::log::ITimeValuePairIterator;
using zel::log::detail::AbstractLogGroup;
using zel::log::detail::EventLogGroupConfig;
using zel::log::detail::ISampler;

using Log = std::vector<std::string>;

// The entry made by the destructor shows when, and by whom, a sampler is deleted.
class ScriptedSampler : public ISampler {
public:
    ScriptedSampler(Log& log, const char* name) : m_log(log), m_name(name) {}
    ~ScriptedSampler() override { m_log.push_back("delete " + m_name); }
    ITimeValuePairIterator* createSnapshotIterator() override { return nullptr; }
    ITimeValuePairIterator* createStreamIterator() override { return nullptr; }
    void start() override
    {
        // Logged before the exception, so that a failed start can be seen as well.
        m_log.push_back("start " + m_name);
        if (failStart) {
            throw std::runtime_error("no start");
        }
    }
    void stop() override { m_log.push_back("stop " + m_name); }

    bool failStart = false;

private:
    Log& m_log;
    std::string m_name;
};

// Makes adding and removing samplers callable from the tests and logs the two hooks.
class ScriptedGroup : public AbstractLogGroup {
public:
    explicit ScriptedGroup(Log& log) : AbstractLogGroup(EventLogGroupConfig("G", 4)), m_log(log) {}
    using AbstractLogGroup::addSampler;
    using AbstractLogGroup::removeSampler;
    boost::shared_ptr<ITimeValuePairIterator> createSnapshotIterator() override { return {}; }
    boost::shared_ptr<ITimeValuePairIterator> createStreamIterator() override { return {}; }

protected:
    void onStart() override { m_log.push_back("onStart"); }
    void onStop() override { m_log.push_back("onStop"); }

private:
    Log& m_log;
};

TEST(AbstractLogGroupTest, StartsAndStopsSamplersOnlyWhenTheStateChangesButAlwaysCallsTheHooks)
{
    // Declared outside the block, because the group's destructor still makes the samplers write to
    // it.
    Log log;
    {
        ScriptedGroup group(log);
        group.addSampler(new ScriptedSampler(log, "a"));
        group.addSampler(new ScriptedSampler(log, "b"));
        group.start();
        group.start();
        EXPECT_TRUE(group.isStarted());
        group.stop();
        group.stop();
        EXPECT_FALSE(group.isStarted());
        group.start();
        // The second start() and stop() reach only the hooks; the samplers are not called again.
        EXPECT_EQ((Log{"start a", "start b", "onStart", "onStart", "stop a", "stop b", "onStop", "onStop", "start a",
                       "start b", "onStart"}),
                  log);
        log.clear();
    }
    // The group was still started, so its samplers are stopped before they are deleted. No
    // "onStop" appears: the derived part is gone by the time the base destructor runs.
    EXPECT_EQ((Log{"stop a", "stop b", "delete a", "delete b"}), log);
}

TEST(AbstractLogGroupTest, SamplersJoiningOrLeavingAStartedGroupAreStartedOrStopped)
{
    Log log;
    ScriptedGroup group(log);
    group.start();
    auto* a = new ScriptedSampler(log, "a");
    std::unique_ptr<ScriptedSampler> b(new ScriptedSampler(log, "b"));
    group.addSampler(a);
    group.addSampler(b.get());
    // Removing stops the sampler but does not delete it; ownership goes back to the caller, here
    // the unique_ptr.
    group.removeSampler(b.get());
    // Removing a sampler that is not in the group does nothing, so "stop b" is logged once.
    group.removeSampler(b.get());
    EXPECT_TRUE(group.isStarted());
    EXPECT_EQ((Log{"onStart", "start a", "start b", "stop b"}), log);
    group.stop();
    group.removeSampler(a);
    // No longer owned by the group, so the test deletes it.
    delete a;
}

TEST(AbstractLogGroupTest, ASamplerThatFailsToStartLeavesTheGroupAsItWas)
{
    Log log;
    ScriptedGroup group(log);
    group.addSampler(new ScriptedSampler(log, "a"));
    // Owned by the group once added; the pointer is kept only to switch the failure off later.
    auto* b = new ScriptedSampler(log, "b");
    b->failStart = true;
    group.addSampler(b);
    group.addSampler(new ScriptedSampler(log, "c"));

    EXPECT_THROW(group.start(), std::runtime_error);
    EXPECT_FALSE(group.isStarted());
    // Sampler a is stopped again, b is not because it never started, c is not reached, and the
    // hook is not called.
    EXPECT_EQ((Log{"start a", "start b", "stop a"}), log);

    b->failStart = false;
    log.clear();
    group.start();
    EXPECT_EQ((Log{"start a", "start b", "start c", "onStart"}), log);

    std::unique_ptr<ScriptedSampler> d(new ScriptedSampler(log, "d"));
    d->failStart = true;
    // The group must not keep d, since the unique_ptr deletes it; the later stop() shows this by
    // logging no "stop d".
    EXPECT_THROW(group.addSampler(d.get()), std::runtime_error);
    log.clear();
    group.stop();
    EXPECT_EQ((Log{"stop a", "stop b", "stop c", "onStop"}), log);
}

} // namespace
