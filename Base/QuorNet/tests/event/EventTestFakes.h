// Test fakes of the event transport: job spoolers whose jobs the test runs
// itself, a handler that runs the command events of a fake event service,
// and the envelope an event travels in.
#ifndef QUORNET_TESTS_EVENT_EVENTTESTFAKES_H
#define QUORNET_TESTS_EVENT_EVENTTESTFAKES_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "QuorNet/event/detail/JobSpoolerFactory.h"
#include "ZelGeneral/command/CommandEvent.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/job/IJobSpooler.h"
#include "ZelGeneral/thread/IRunnable.h"

namespace eventnettest {

// Spoolers whose jobs the test runs, in submission order per spooler.
class ManualSpooler : public zel::job::IJobSpooler {
public:
    std::int32_t submit(const std::shared_ptr<zel::thread::IRunnable>& job, std::int32_t, std::int32_t,
                        const std::shared_ptr<zel::job::IJobListener>&) override
    {
        jobs.push_back(job);
        return static_cast<std::int32_t>(jobs.size());
    }
    std::int32_t submit(const std::shared_ptr<zel::thread::IRunnable>& job, std::int32_t timeout,
                        const std::shared_ptr<zel::job::IJobListener>& listener) override
    {
        return submit(job, timeout, 0, listener);
    }
    bool cancel(std::int32_t) override { return false; }
    std::vector<std::shared_ptr<zel::thread::IRunnable>> jobs;
};

class ManualSpoolerFactory : public zel::events::detail::IJobSpoolerFactory {
public:
    std::shared_ptr<zel::job::IJobSpooler> create(std::int32_t priority) override
    {
        priorities.push_back(priority);
        spoolers.push_back(std::make_shared<ManualSpooler>());
        return spoolers.back();
    }
    void runAll()
    {
        for (auto& spooler : spoolers) {
            for (auto& job : spooler->jobs) {
                job->run();
            }
            spooler->jobs.clear();
        }
    }
    // Runs the oldest job of one spooler; it is gone also when it throws.
    void runOldest(std::size_t spooler)
    {
        std::vector<std::shared_ptr<zel::thread::IRunnable>>& jobs = spoolers.at(spooler)->jobs;
        const std::shared_ptr<zel::thread::IRunnable> job = jobs.at(0);
        jobs.erase(jobs.begin());
        job->run();
    }
    std::vector<std::int32_t> priorities;
    std::vector<std::shared_ptr<ManualSpooler>> spoolers;
};

class CommandRunner : public zel::events::IEventHandler {
public:
    bool handle(const zel::events::Event& event) override
    {
        const auto* command = dynamic_cast<const zel::events::CommandEvent*>(&event);
        if (command != nullptr) {
            command->executeCommand();
        }
        return command != nullptr;
    }
};

// The event in its envelope to or from the address, with the Qos in its
// meta data when one is given.
inline zel::events::detail::DistributedDispatchEvent envelopeOf(zel::events::Event* event,
                                                                const zel::quornet::service::AddressPtr& address,
                                                                const zel::events::Qos* qos = nullptr)
{
    boost::intrusive_ptr<zel::events::Event> carried(event);
    if (qos != nullptr) {
        carried->getMetaData().set<zel::events::QosEntry>(zel::events::QosKey, *qos);
    }
    return zel::events::detail::DistributedDispatchEvent(carried, address, 0);
}

} // namespace eventnettest

#endif
