#include "ZelGeneral/event/detail/SubscriptionSet.h"

#include <algorithm>
#include <typeinfo>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/detail/IEventRepublisher.h"

namespace zel::events::detail {

namespace {

constexpr std::size_t kReservedRecords = 512;
constexpr std::size_t kReservedMatches = 32;

} // namespace

SubscriptionSet::SubscriptionSet() : m_all(), m_byClass()
{
    m_all.reserve(kReservedRecords);
}

void SubscriptionSet::add(const InfoPtr& info)
{
    m_all.push_back(info);
    for (auto& entry : m_byClass) {
        entry.second.unclassified.push_back(info);
    }
}

template <class Predicate>
void SubscriptionSet::removeIf(Predicate predicate)
{
    const auto erase = [&predicate](Infos& infos) {
        infos.erase(std::remove_if(infos.begin(), infos.end(), predicate), infos.end());
    };
    erase(m_all);
    for (auto& entry : m_byClass) {
        erase(entry.second.matched);
        erase(entry.second.unclassified);
    }
}

void SubscriptionSet::remove(const EventSubscriptionInfo& info)
{
    removeIf([&info](const InfoPtr& held) { return *held == info; });
}

void SubscriptionSet::removeNode(const boost::uuids::uuid& nodeGuid)
{
    removeIf([&nodeGuid](const InfoPtr& held) { return held->getNodeGuid() == nodeGuid; });
}

bool SubscriptionSet::contains(const InfoPtr& info) const
{
    return std::any_of(m_all.begin(), m_all.end(), [&info](const InfoPtr& held) { return held.get() == info.get(); });
}

bool SubscriptionSet::collect(IEventRepublisher& republisher, const boost::intrusive_ptr<Event>& event, Infos& out)
{
    const Event& given = *event;
    auto found = m_byClass.find(typeid(given));
    if (found == m_byClass.end()) {
        ClassEntry entry;
        entry.matched.reserve(kReservedMatches);
        entry.unclassified = m_all;
        found = m_byClass.emplace(zel::util::TypeInfo(typeid(given)), std::move(entry)).first;
    }
    ClassEntry& entry = found->second;
    Infos stillUnclassified;
    for (const InfoPtr& info : entry.unclassified) {
        IEventSubscription& subscription = *info->getSubscription();
        if (republisher.isRepublishing(&subscription)) {
            stillUnclassified.push_back(info);
        } else if (subscription.matches(*event)) {
            entry.matched.push_back(info);
        }
    }
    entry.unclassified.swap(stillUnclassified);
    out.insert(out.end(), entry.matched.begin(), entry.matched.end());
    return !entry.matched.empty();
}

} // namespace zel::events::detail
