// zel::datapoint::detail::DbDatapointElementProvider<Element, VariableType>:
// the owner of the element datapoints (DbDatapoint.h) of one item on one
// unit for one owner process, and of the item's variable, which they
// share. getDatapoint(i) makes the elements missing up to and including i
// in ascending order (each named after the item, keyed by its item id, unit
// number and index) and answers element i, the same object for the
// provider's life; the index is not compared with the item's element
// count, and a negative one throws zel::assert::AssertGreaterEqualFailure
// ("index"). Elements are made under the lock given, its server's.
#ifndef ZELGENERAL_DATAPOINT_DETAIL_DBDATAPOINTELEMENTPROVIDER_H
#define ZELGENERAL_DATAPOINT_DETAIL_DBDATAPOINTELEMENTPROVIDER_H

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/IDbItem.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::datapoint::detail {

template <class Element, class VariableType>
class DbDatapointElementProvider {
public:
    // A null variable throws zel::assert::AssertNotNullFailure
    // ("pVariable").
    DbDatapointElementProvider(std::unique_ptr<VariableType> variable, const ProcessIdent& owner,
                               const zel::thread::CriticalSection& lock)
        : m_variable(std::move(variable)), m_owner(owner), m_lock(lock), m_elements()
    {
        zel::assert::assertNotNull(m_variable.get(), "pVariable", __FILE__, __LINE__);
    }
    DbDatapointElementProvider(const DbDatapointElementProvider&) = delete;
    DbDatapointElementProvider& operator=(const DbDatapointElementProvider&) = delete;

    Element& getDatapoint(std::int32_t index)
    {
        if (index < 0) {
            throw zel::assert::AssertGreaterEqualFailure<long>(__FILE__, __LINE__, "index", index, 0);
        }
        PolicyLock lock(m_lock);
        while (static_cast<std::int32_t>(m_elements.size()) <= index) {
            m_elements.push_back(createDatapoint(static_cast<std::int32_t>(m_elements.size())));
        }
        return *m_elements[static_cast<std::size_t>(index)];
    }

    VariableType& getVariable() const { return *m_variable; }
    std::int32_t getElementCount() const
    {
        PolicyLock lock(m_lock);
        return static_cast<std::int32_t>(m_elements.size());
    }

private:
    std::unique_ptr<Element> createDatapoint(std::int32_t index)
    {
        IDbItem* const item = m_variable->getItem();
        auto config = std::make_shared<const DbDatapointConfig>(DataBaseIdent(item->getId(), item->getUnit(), index),
                                                                ZelString(item->getName()));
        return std::make_unique<Element>(std::move(config), *m_variable, m_owner, false);
    }

    // Declared first, so the elements that use it go before it.
    std::unique_ptr<VariableType> m_variable;
    ProcessIdent m_owner;
    mutable zel::thread::CriticalSection m_lock;
    std::vector<std::unique_ptr<Element>> m_elements;
};

} // namespace zel::datapoint::detail

#endif
