/*
 * Keeps one in-memory object per database item and hands the same one to the code under test and
 * to the test. The getters taking a configuration extract the item id, mark the item as requested
 * and then find or create its object; the accessors taking an id share the same maps but leave no
 * mark. Kinds that are not served end in an exception. Notifications pass through a queue per
 * thread, which puts nested sets in order. The maps have no lock, so calls from several threads
 * need ordering by the caller.
 */
#include "GearboxTest/InMemoryDatapointServer.h"

#include <deque>
#include <utility>

#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace rb::test {

namespace {

// Both variables exist once per thread, so order is kept within a thread but not between two
// threads.
thread_local bool t_notifying = false;
thread_local std::deque<std::function<void()>> t_waiting;

// Because it never returns, the getters that refuse can end with this call and need no return
// value.
[[noreturn]] void inMemoryServerRefuses()
{
    throw zel::exception::NotSupportedOperationException(
        __FILE__, __LINE__,
        "only long, float and bool datapoints and long, float, bool and double vectors are served");
}

} // namespace

// For example, a subscriber of item A sets B: B's value is stored at once, but its notification
// waits behind A's. When A's subscribers are done, the loop runs B's, and only then does the set
// of A return.
void notifyInOrder(const std::function<void()>& notify)
{
    t_waiting.push_back(notify);
    // A nested call only queues, so the subscriber that made it continues before the other item's
    // subscribers are told.
    if (t_notifying) {
        return;
    }
    t_notifying = true;
    try {
        while (!t_waiting.empty()) {
            // The callable is moved out because the pop destroys its slot, and popped before it
            // runs because it may queue further notifications itself.
            const std::function<void()> next = std::move(t_waiting.front());
            t_waiting.pop_front();
            next();
        }
    } catch (...) {
        // After an exception the waiting notifications are dropped, though their values stay set.
        // Were the flag left true, every later set on this thread would only queue and never
        // notify.
        t_waiting.clear();
        t_notifying = false;
        throw;
    }
    t_notifying = false;
}

InMemoryDatapointServer::Key InMemoryDatapointServer::keyOf(const zel::datapoint::DatapointConfig& config)
{
    // The pointer form of the cast yields null for a foreign configuration, which is then refused
    // here rather than with std::bad_cast.
    const auto* db = dynamic_cast<const zel::datapoint::DbDatapointConfig*>(&config);
    if (db == nullptr) {
        inMemoryServerRefuses();
    }
    // Only id and index form the key; the unit is left out, so the same item of two units shares
    // one datapoint.
    return {db->getDataBaseIdent().id, db->getDataBaseIdent().index};
}

bool InMemoryDatapointServer::supports(const zel::datapoint::DatapointConfig& config) const
{
    // Only the type of the configuration is tested; whether a kind of value is served is decided
    // by the getter called.
    return dynamic_cast<const zel::datapoint::DbDatapointConfig*>(&config) != nullptr;
}

// Entries are never removed and each object sits behind its own pointer, so a returned reference
// stays valid for the server's lifetime while other items are added.
template <class K>
InMemoryDatapointServer::Value<K>& InMemoryDatapointServer::point(std::map<Key, std::unique_ptr<Value<K>>>& points,
                                                                  Key key)
{
    auto found = points.find(key);
    if (found == points.end()) {
        found = points.emplace(key, std::make_unique<Value<K>>(key.first, key.second)).first;
    }
    return *found->second;
}

zel::datapoint::LongDatapoint& InMemoryDatapointServer::getLongDatapoint(const zel::datapoint::DatapointConfig& c)
{
    // The mark is kept by id alone, so a request for any index of the item counts.
    m_requested[keyOf(c).first] = true;
    return point(m_longs, keyOf(c));
}

zel::datapoint::FloatDatapoint& InMemoryDatapointServer::getFloatDatapoint(const zel::datapoint::DatapointConfig& c)
{
    m_requested[keyOf(c).first] = true;
    return point(m_floats, keyOf(c));
}

zel::datapoint::BoolDatapoint& InMemoryDatapointServer::getBoolDatapoint(const zel::datapoint::DatapointConfig& c)
{
    m_requested[keyOf(c).first] = true;
    return point(m_bools, keyOf(c));
}

// Leaves no mark, so a test that presets or reads an item does not make wasRequested() true.
InMemoryDatapointServer::Value<zel::datapoint::LongDatapoint>& InMemoryDatapointServer::longPoint(std::int32_t id,
                                                                                                  std::int32_t index)
{
    return point(m_longs, {id, index});
}

InMemoryDatapointServer::Value<zel::datapoint::FloatDatapoint>& InMemoryDatapointServer::floatPoint(
    std::int32_t id, std::int32_t index)
{
    return point(m_floats, {id, index});
}

InMemoryDatapointServer::Value<zel::datapoint::BoolDatapoint>& InMemoryDatapointServer::boolPoint(std::int32_t id,
                                                                                                  std::int32_t index)
{
    return point(m_bools, {id, index});
}

bool InMemoryDatapointServer::wasRequested(std::int32_t itemId) const
{
    // Looks the id up with count(), as operator[] would insert it and cannot be used in a const
    // method.
    return m_requested.count(itemId) != 0;
}

zel::datapoint::StringDatapoint& InMemoryDatapointServer::getStringDatapoint(const zel::datapoint::DatapointConfig&)
{
    inMemoryServerRefuses();
}
zel::datapoint::StringUCDatapoint& InMemoryDatapointServer::getStringUCDatapoint(
    const zel::datapoint::DatapointConfig&)
{
    inMemoryServerRefuses();
}
zel::datapoint::WordDatapoint& InMemoryDatapointServer::getWordDatapoint(const zel::datapoint::DatapointConfig&)
{
    inMemoryServerRefuses();
}
zel::datapoint::DWordDatapoint& InMemoryDatapointServer::getDWordDatapoint(const zel::datapoint::DatapointConfig&)
{
    inMemoryServerRefuses();
}
// Single doubles are refused although vectors of doubles are served.
zel::datapoint::DoubleDatapoint& InMemoryDatapointServer::getDoubleDatapoint(const zel::datapoint::DatapointConfig&)
{
    inMemoryServerRefuses();
}

// The size counts only when the vector is created. After longVector(id, 5), a later request with
// the default of 2 still gets the vector of 5 elements.
template <class V>
V& InMemoryDatapointServer::vector(std::map<std::int32_t, std::unique_ptr<V>>& vectors, std::int32_t itemId,
                                   std::int32_t size)
{
    auto found = vectors.find(itemId);
    if (found == vectors.end()) {
        found = vectors.emplace(itemId, std::make_unique<V>(itemId, size)).first;
    }
    return *found->second;
}

template <class V>
V& InMemoryDatapointServer::requestedVector(std::map<std::int32_t, std::unique_ptr<V>>& vectors, std::int32_t size,
                                            const zel::datapoint::VectorDatapointConfig& config)
{
    // The id is extracted first, so a refused configuration throws before anything is marked; its
    // index is not used.
    const std::int32_t id = keyOf(config).first;
    m_requested[id] = true;
    return vector(vectors, id, size);
}

zel::datapoint::LongVectorDatapoint& InMemoryDatapointServer::getLongVectorDatapoint(
    const zel::datapoint::VectorDatapointConfig& config)
{
    // A test that needs another size must call longVector() before the code under test asks for
    // the item.
    return requestedVector(m_longVectors, kModeVectorSize, config);
}
zel::datapoint::FloatVectorDatapoint& InMemoryDatapointServer::getFloatVectorDatapoint(
    const zel::datapoint::VectorDatapointConfig& config)
{
    return requestedVector(m_floatVectors, kFloatVectorSize, config);
}
zel::datapoint::BoolVectorDatapoint& InMemoryDatapointServer::getBoolVectorDatapoint(
    const zel::datapoint::VectorDatapointConfig& config)
{
    return requestedVector(m_boolVectors, kModeVectorSize, config);
}
zel::datapoint::DoubleVectorDatapoint& InMemoryDatapointServer::getDoubleVectorDatapoint(
    const zel::datapoint::VectorDatapointConfig& config)
{
    return requestedVector(m_doubleVectors, kTableVectorSize, config);
}

InMemoryDatapointServer::FloatVector& InMemoryDatapointServer::floatVector(std::int32_t itemId, std::int32_t size)
{
    return vector(m_floatVectors, itemId, size);
}

InMemoryLongVector& InMemoryDatapointServer::longVector(std::int32_t itemId, std::int32_t size)
{
    return vector(m_longVectors, itemId, size);
}

InMemoryBoolVector& InMemoryDatapointServer::boolVector(std::int32_t itemId, std::int32_t size)
{
    return vector(m_boolVectors, itemId, size);
}

InMemoryDoubleVector& InMemoryDatapointServer::doubleVector(std::int32_t itemId, std::int32_t size)
{
    return vector(m_doubleVectors, itemId, size);
}

zel::datapoint::WordVectorDatapoint& InMemoryDatapointServer::getWordVectorDatapoint(
    const zel::datapoint::VectorDatapointConfig&)
{
    inMemoryServerRefuses();
}
zel::datapoint::DWordVectorDatapoint& InMemoryDatapointServer::getDWordVectorDatapoint(
    const zel::datapoint::VectorDatapointConfig&)
{
    inMemoryServerRefuses();
}
zel::datapoint::IGroup* InMemoryDatapointServer::getGroup(const zel::datapoint::GroupConfig&)
{
    inMemoryServerRefuses();
}

} // namespace rb::test
