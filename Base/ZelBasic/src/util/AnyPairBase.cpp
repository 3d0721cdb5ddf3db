#include "ZelBasic/util/detail/AnyPairBase.h"

#include <utility>

namespace zel::util::detail {

AnyPairBase::~AnyPairBase()
{
    // Links held by nobody else are cut one at a time, so that dropping a
    // long chain does not recurse once per entry.
    boost::intrusive_ptr<AnyPairBase> next = std::move(m_next);
    while (next && next->getRefCount() == 1) {
        boost::intrusive_ptr<AnyPairBase> after = std::move(next->m_next);
        next = std::move(after);
    }
}

} // namespace zel::util::detail
