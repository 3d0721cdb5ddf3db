// Test helpers of the server tests: a datapoint server that serves memory
// datapoints (DatapointTestSupport.h) for the configurations a predicate
// accepts and records its calls, a plain group, and an event service whose
// queue the test drains as the context's thread would.
#ifndef ZELGENERAL_TESTS_DATAPOINT_SERVERTESTSUPPORT_H
#define ZELGENERAL_TESTS_DATAPOINT_SERVERTESTSUPPORT_H

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/command/CommandEvent.h"
#include "ZelGeneral/datapoint/DatapointServerKinds.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/datapoint/NotSupportedConfigException.h"
#include "datapoint/DatapointTestSupport.h"
#include "thread/FakeThread.h"

namespace dptest {

class PlainGroup : public IGroup {
public:
    explicit PlainGroup(const GroupConfig& config) : m_config(config) {}
    const GroupConfig& getConfig() const override { return m_config; }
    void add(Datapoint* datapoint) override
    {
        if (std::find(m_items.begin(), m_items.end(), datapoint) == m_items.end()) {
            m_items.push_back(datapoint);
        }
    }
    void remove(Datapoint* datapoint) override
    {
        m_items.erase(std::remove(m_items.begin(), m_items.end(), datapoint), m_items.end());
    }
    std::int32_t size() const override { return static_cast<std::int32_t>(m_items.size()); }
    Datapoint* getElement(std::int32_t index) const override { return m_items.at(static_cast<std::size_t>(index)); }

private:
    GroupConfig m_config;
    std::vector<Datapoint*> m_items;
};

// The name of each kind as the fake server records it ("LongDatapoint").
template <class K>
const char* kindName();
#define DPTEST_KIND_NAME(Kind, Config) \
    template <>                        \
    inline const char* kindName<Kind>() { return #Kind; }
ZEL_DATAPOINT_KINDS(DPTEST_KIND_NAME)
#undef DPTEST_KIND_NAME

// Serves every kind for the configurations that `serves` accepts (all by
// default), one datapoint per key unless newEveryRequest is set; the
// vectors have three elements. calls records "<kind>:<name>" per getter.
class FakeServer : public zel::datapoint::DatapointServerKinds<FakeServer> {
public:
    explicit FakeServer(std::string tag = "server") : tag(std::move(tag)) {}

    bool supports(const GroupConfig& config) const override { return servesGroups && servesGroups(config); }
    bool supports(const DatapointConfig& config) const override { return !serves || serves(config); }

    IGroup* getGroup(const GroupConfig& config) override
    {
        calls.push_back(tag + ":group");
        if (nullGroups) {
            return nullptr;
        }
        groups.push_back(std::make_unique<PlainGroup>(config));
        return groups.back().get();
    }

    std::string tag;
    std::function<bool(const DatapointConfig&)> serves;
    std::function<bool(const GroupConfig&)> servesGroups;
    bool newEveryRequest = false;
    bool nullGroups = false;
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<Datapoint>> made;
    std::vector<std::unique_ptr<PlainGroup>> groups;

private:
    friend class zel::datapoint::DatapointServerKinds<FakeServer>;

    template <class K, class Config>
    K& datapointOf(const Config& config)
    {
        calls.push_back(std::string(kindName<K>()) + ":" + config.getName().c_str());
        if (!supports(static_cast<const DatapointConfig&>(config))) {
            throw NotSupportedConfigException(__FILE__, __LINE__, static_cast<const DatapointConfig&>(config));
        }
        const DatapointConfig& base = config;
        if (!newEveryRequest) {
            auto found = m_byKey.find(keyText(base));
            if (found != m_byKey.end()) {
                return dynamic_cast<K&>(*found->second);
            }
        }
        std::unique_ptr<K> datapoint;
        if constexpr (std::is_base_of<VectorDatapoint, K>::value) {
            datapoint = std::make_unique<MemoryVectorDatapoint<K>>(base.getName().c_str(), 3);
        } else {
            datapoint = std::make_unique<MemoryDatapoint<K>>(std::shared_ptr<const DatapointConfig>(base.clone()));
        }
        K& result = *datapoint;
        m_byKey[keyText(base)] = &result;
        made.push_back(std::move(datapoint));
        return result;
    }
    static std::string keyText(const DatapointConfig& config)
    {
        return std::string(config.getKey().getText().c_str()) + "#" +
               std::to_string(config.getKey().getDiscriminator());
    }

    std::map<std::string, Datapoint*> m_byKey;
};

// Queues what is dispatched; drain runs the queued command events as the
// context's thread would.
class QueuedEventService : public zel::events::IEventService {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override { queue.push_back(event); }
    zel::thread::IThread* getThread() const override { return &thread; }
    void dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>& event) override { dispatch(event); }
    void addEventHandler(zel::events::IEventHandler*) override {}
    void removeEventHandler(zel::events::IEventHandler*) noexcept override {}

    // Runs the queued events in order; answers how many ran.
    std::size_t drain()
    {
        const bool wasCurrent = thread.current;
        thread.current = true;
        std::vector<boost::intrusive_ptr<zel::events::Event>> pending;
        pending.swap(queue);
        for (const auto& event : pending) {
            static_cast<const zel::events::CommandEvent&>(*event).executeCommand();
        }
        thread.current = wasCurrent;
        return pending.size();
    }

    mutable threadtest::FakeThread thread;
    std::vector<boost::intrusive_ptr<zel::events::Event>> queue;
};

} // namespace dptest

#endif
