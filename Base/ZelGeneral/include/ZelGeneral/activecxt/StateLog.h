// The state texts that an active context and its event service keep for the
// event log: a named text value (StateDatapoint) and the log group that
// records it (IStateLogGroup). They stand in for the string datapoint and
// the log group until contexts get them from the datapoint server.
#ifndef ZELGENERAL_ACTIVECXT_STATELOG_H
#define ZELGENERAL_ACTIVECXT_STATELOG_H

#include <mutex>
#include <string>

namespace zel {
namespace activecxt {

class StateDatapoint {
public:
    explicit StateDatapoint(const std::string& name) : m_name(name) {}

    const std::string& getName() const { return m_name; }
    // Any thread.
    void setValue(const std::string& value)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_value = value;
    }
    std::string getValue() const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_value;
    }

private:
    const std::string m_name;
    mutable std::mutex m_mutex;
    std::string m_value;
};

class IStateLogGroup {
public:
    virtual ~IStateLogGroup() = default;
    // The datapoint is not owned and stays valid until removed.
    virtual void add(StateDatapoint& datapoint) = 0;
    virtual void remove(StateDatapoint& datapoint) = 0;
};

} // namespace activecxt
} // namespace zel

#endif
