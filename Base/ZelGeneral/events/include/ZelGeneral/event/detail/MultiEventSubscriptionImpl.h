// zel::events::detail::MultiEventSubscriptionImpl: a subscription to a list
// of event types known at run time (in the order added, duplicates
// allowed). It matches an event of one of the types or of a class derived
// from one of them.
#ifndef ZELGENERAL_EVENT_DETAIL_MULTIEVENTSUBSCRIPTIONIMPL_H
#define ZELGENERAL_EVENT_DETAIL_MULTIEVENTSUBSCRIPTIONIMPL_H

#include <vector>

#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/event/AbstractEventSubscription.h"

namespace zel::events::detail {

class MultiEventSubscriptionImpl : public AbstractEventSubscription {
public:
    // True at the first listed type that the event is of or derives from;
    // false for an empty list.
    bool matches(const Event& event) override;

    void addType(const zel::util::TypeInfo& type) { m_types.push_back(type); }
    const std::vector<zel::util::TypeInfo>& getTypes() const { return m_types; }

private:
    std::vector<zel::util::TypeInfo> m_types;
};

} // namespace zel::events::detail

#endif
