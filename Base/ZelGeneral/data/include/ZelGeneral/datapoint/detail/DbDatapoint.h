// zel::datapoint::detail::DbDatapoint<DP, Variable>: the datapoint of kind
// DP over one element of a database item, read and written straight
// through the item's variable (Variable<value type>, by default
// zel::database::DataBaseVariable); nothing is cached.
//
// get reads the element, raising the database failures of
// DataBaseErrorTranslator.h (an index outside the item: code 3; no value in
// time: DbTimeoutException). set writes the element with the flags (true,
// false) and reports nothing: a refused write (read-only item, index
// outside the item) changes nothing, and subscribers hear of a write only
// through the database's change mail (DbDatapointServer.h).
//
// subscribe adds the subscriber and registers the owner process for the
// element at the database with the request's two flags; every request is
// kept, duplicates included. unsubscribe withdraws the first request of the
// subscriber (database first, then the list). The owner process's
// datapoint server calls notify when a change mail for the element arrives.
// Subscriptions hold the datapoint's own critical section, taken before
// the list's and the database's locks.
#ifndef ZELGENERAL_DATAPOINT_DETAIL_DBDATAPOINT_H
#define ZELGENERAL_DATAPOINT_DETAIL_DBDATAPOINT_H

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelGeneral/database/TypedDataBaseVariable.h"
#include "ZelGeneral/datapoint/DataBaseErrorTranslator.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/detail/DatapointImpl.h"
#include "ZelGeneral/datapoint/detail/KindOverride.h"
#include "ZelGeneral/datapoint/detail/VisitorDispatch.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::datapoint::detail {

template <class DP, template <class> class Variable = zel::database::DataBaseVariable>
class DbDatapoint : public DatapointImpl<DP> {
public:
    using ValueType = typename DP::ValueType;
    using VariableType = Variable<ValueType>;

    // The variable is not owned; the critical section is named after the
    // item.
    DbDatapoint(std::shared_ptr<const DbDatapointConfig> config, VariableType& variable, const ProcessIdent& owner,
                bool indexed = false)
        : DatapointImpl<DP>(config, indexed),
          m_variable(variable),
          m_owner(owner),
          m_dbConfig(std::move(config)),
          m_index(m_dbConfig->getDataBaseIdent().index),
          m_lock(variable.getItem()->getName())
    {
    }

    void acceptConst(zel::behavior::IVisitor& visitor) const override { acceptConstAs<DP, Datapoint>(*this, visitor); }
    void accept(zel::behavior::IVisitor& visitor) override { acceptAs<DP, Datapoint>(*this, visitor); }

    ValueType& get(ValueType& out) const override
    {
        DataBaseErrorTranslator::translate(m_variable.get(out, m_index), *m_dbConfig);
        return out;
    }
    ZEL_KIND_OVERRIDE_BEGIN
    ValueType get() const
    {
        ValueType value{};
        return get(value);
    }
    ZEL_KIND_OVERRIDE_END
    void set(const ValueType& value) override { m_variable.set(value, m_index, true, false); }

    void subscribe(const DatapointSubscription& subscription) override
    {
        PolicyLock lock(m_lock);
        this->getSubscriptionHandler().subscribe(subscription.getSubscriber());
        m_variable.subscribe(m_owner, subscription.getAlways(), subscription.getMail(), m_index);
        m_records.push_back(subscription);
    }
    void unsubscribe(IDatapointSubscriber* subscriber) override
    {
        PolicyLock lock(m_lock);
        const auto isTheSubscribers = [subscriber](const DatapointSubscription& record) {
            return record.getSubscriber() == subscriber;
        };
        const auto found = std::find_if(m_records.begin(), m_records.end(), isTheSubscribers);
        if (found == m_records.end()) {
            return;
        }
        m_variable.unsubscribe(m_owner, found->getMail(), m_index);
        this->getSubscriptionHandler().unsubscribe(subscriber);
        m_records.erase(found);
    }

    const DbDatapointConfig& getDbConfig() const { return *m_dbConfig; }

private:
    VariableType& m_variable;
    ProcessIdent m_owner;
    std::shared_ptr<const DbDatapointConfig> m_dbConfig;
    std::int32_t m_index;
    std::vector<DatapointSubscription> m_records;
    zel::thread::CriticalSection m_lock;
};

} // namespace zel::datapoint::detail

#endif
