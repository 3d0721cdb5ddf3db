// AnalogInputGroups: the analog input groups of a simulated module, each a
// frame of its own numbered from 0, started, configured and sent together
// in the order of their numbers.
#ifndef HELVIKBASE_ANALOGINPUTGROUPS_H
#define HELVIKBASE_ANALOGINPUTGROUPS_H

#include <cstdint>

template <class Group, int Count>
class AnalogInputGroups {
public:
    void start(std::uint16_t net, std::int32_t moduleNumber)
    {
        for (int group = 0; group < Count; ++group) {
            m_groups[group].start(net, moduleNumber, group);
        }
    }
    // Every group takes the init message or record.
    template <class Init>
    void configure(const Init& init)
    {
        for (Group& group : m_groups) {
            group.configure(init);
        }
    }
    void sendOnTrigger(std::int32_t trigger)
    {
        for (Group& group : m_groups) {
            group.sendOnTrigger(trigger);
        }
    }

    Group& operator[](int group) { return m_groups[group]; }
    Group* begin() { return m_groups; }
    Group* end() { return m_groups + Count; }

private:
    Group m_groups[Count];
};

#endif
