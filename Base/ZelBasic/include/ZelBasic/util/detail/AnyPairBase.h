// AnyPairBase: one entry of a zel::util::AnyMap. Entries are tiny objects
// from the 4096-byte small-object pool, shared by an interlocked intrusive
// reference count (boost::intrusive_ptr), and chained through their next
// link. Concrete entries
// derive from AnyPair (AnyPair.h) and export themselves with their own key.
#ifndef ZELBASIC_UTIL_DETAIL_ANYPAIRBASE_H
#define ZELBASIC_UTIL_DETAIL_ANYPAIRBASE_H

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/assume_abstract.hpp>

#include "ZelBasic/RefCountingObject.h"
#include "ZelBasic/SmallObject.h"

namespace zel::util {

class AnyMap;

namespace detail {

class AnyPairBase : public zel::util::RefCountingObject<zel::util::MultiThread>, public zel::memory::SmallObject<4096> {
public:
    AnyPairBase(const AnyPairBase&) = delete;
    AnyPairBase& operator=(const AnyPairBase&) = delete;
    // Releases the rest of the chain; a long chain is unlinked link by link,
    // not by recursion.
    ~AnyPairBase() override;

    // A new entry with the same key and value, its own count and no next.
    virtual boost::intrusive_ptr<AnyPairBase> clone() const = 0;

    const AnyPairBase* getNext() const { return m_next.get(); }

    // An entry base writes no data of its own.
    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
    }

protected:
    AnyPairBase() = default;

private:
    friend class zel::util::AnyMap;

    boost::intrusive_ptr<AnyPairBase> m_next;
};

} // namespace detail
} // namespace zel::util

BOOST_SERIALIZATION_ASSUME_ABSTRACT(zel::util::detail::AnyPairBase)

#endif
