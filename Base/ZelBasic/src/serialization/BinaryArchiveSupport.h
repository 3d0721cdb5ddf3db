// The cast between the interface and the Boost side of an archive that the
// serializers make once per object: a cheap type check for the framework's
// own binary archive, the general cross-cast for any other.
#ifndef ZELBASIC_SRC_SERIALIZATION_ARCHIVECAST_H
#define ZELBASIC_SRC_SERIALIZATION_ARCHIVECAST_H

#include <typeinfo>

namespace zel {
namespace serialization {
namespace detail {

template <class To, class Binary, class From>
To& archiveCast(From& ar)
{
    if (typeid(ar) == typeid(Binary)) {
        return static_cast<Binary&>(ar);
    }
    return dynamic_cast<To&>(ar);
}

} // namespace detail
} // namespace serialization
} // namespace zel

#endif
