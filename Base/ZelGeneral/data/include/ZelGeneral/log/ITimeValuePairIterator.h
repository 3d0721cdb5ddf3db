// zel::log::ITimeValuePairIterator: walks logged samples. next hands out a
// new pair that no longer depends on the log once made; next without a
// further pair throws zel::exception::NoSuchElementException. An iterator
// whose log overwrote what it stood on throws
// zel::exception::InvalidIteratorException from then on.
#ifndef ZELGENERAL_LOG_ITIMEVALUEPAIRITERATOR_H
#define ZELGENERAL_LOG_ITIMEVALUEPAIRITERATOR_H

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/log/ITimeValuePair.h"

namespace zel::log {

class ITimeValuePairIterator {
public:
    virtual ~ITimeValuePairIterator() = default;
    virtual boost::shared_ptr<ITimeValuePair> next() = 0;
    virtual bool hasNext() = 0;
};

} // namespace zel::log

#endif
