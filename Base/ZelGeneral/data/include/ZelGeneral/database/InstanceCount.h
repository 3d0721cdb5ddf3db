// zel::database::InstanceCount<Owner>: how many Owner objects the process
// holds, for a database that must exist only once. The owner keeps one as a
// member; it counts from that member's construction to its destruction, so
// an owner whose constructor throws counts no longer.
//
//     zel::database::InstanceCount<StandAloneDataBase> m_instanceCount;
//     if (m_instanceCount.get() > 1) { throw ...; }
#ifndef ZELGENERAL_DATABASE_INSTANCECOUNT_H
#define ZELGENERAL_DATABASE_INSTANCECOUNT_H

#include <atomic>

namespace zel::database {

template <class Owner>
class InstanceCount {
public:
    InstanceCount() { ++s_count; }
    ~InstanceCount() { --s_count; }
    InstanceCount(const InstanceCount&) = delete;
    InstanceCount& operator=(const InstanceCount&) = delete;

    long get() const { return s_count.load(); }

private:
    static inline std::atomic<long> s_count{0};
};

} // namespace zel::database

#endif
