// zel::util::PooledList<T>: a std::list whose nodes come from the Boost fast
// pool allocator (a process-wide pool per node size, guarded by a mutex,
// growing by chunks of 32 nodes at first), and which itself comes from the
// framework's 512-byte block pool when created with new.
#ifndef ZELGENERAL_UTIL_POOLEDLIST_H
#define ZELGENERAL_UTIL_POOLEDLIST_H

#include <list>

#include <boost/pool/pool_alloc.hpp>

#include "ZelBasic/SmallObject.h"

namespace zel::util {

template <class T>
class PooledList : public std::list<T, boost::fast_pool_allocator<T>>, public zel::memory::SmallObject<512> {
public:
    PooledList() = default;
    ~PooledList() override = default;
};

} // namespace zel::util

#endif
