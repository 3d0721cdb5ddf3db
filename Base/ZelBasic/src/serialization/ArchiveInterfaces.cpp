// The out-of-line parts of the archive interfaces: their destructors, the
// per-archive maps of serializers that Boost's export machinery fills at
// static initialisation and consults when a polymorphic pointer is written
// or read, and what each thread found of the polymorphic pointers' classes.
#include <boost/archive/impl/archive_serializer_map.ipp>

#include <cstddef>
#include <vector>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/throw_exception.hpp>
#include <boost/serialization/void_cast.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"

namespace boost::archive::detail {
template class archive_serializer_map<zel::serialization::IOutputArchive>;
template class archive_serializer_map<zel::serialization::IInputArchive>;
} // namespace boost::archive::detail

namespace zel::serialization {

IOutputArchive::~IOutputArchive() = default;
IInputArchive::~IInputArchive() = default;

namespace detail {

namespace {

// A program writes pointers of a few class pairs; beyond these the oldest
// pair gives way.
constexpr std::size_t kKnownPointerClasses = 32;

struct KnownPointerClass {
    const boost::serialization::extended_type_info* pointerClass;
    const std::type_info* objectClass;
    const boost::archive::detail::basic_pointer_oserializer* serializer;
};

struct KnownPointerClasses {
    KnownPointerClass entries[kKnownPointerClasses];
    std::size_t used;
    std::size_t next;
};

// Plain data: usable while the thread's other objects are destroyed.
thread_local KnownPointerClasses t_known;

} // namespace

const boost::archive::detail::basic_pointer_oserializer*
knownPointerSerializer(const boost::serialization::extended_type_info& pointerClass,
                       const std::type_info& objectClass)
{
    const KnownPointerClasses& known = t_known;
    for (std::size_t i = 0; i < known.used; ++i) {
        const KnownPointerClass& entry = known.entries[i];
        if (entry.objectClass == &objectClass && entry.pointerClass == &pointerClass) {
            return entry.serializer;
        }
    }
    return nullptr;
}

void notePointerSerializer(const boost::serialization::extended_type_info& pointerClass,
                           const std::type_info& objectClass,
                           const boost::archive::detail::basic_pointer_oserializer& serializer)
{
    KnownPointerClasses& known = t_known;
    KnownPointerClass& entry = known.entries[known.next];
    entry = KnownPointerClass{&pointerClass, &objectClass, &serializer};
    known.next = (known.next + 1) % kKnownPointerClasses;
    if (known.used < kKnownPointerClasses) {
        ++known.used;
    }
}

std::ptrdiff_t pointerClassOffset(const boost::serialization::extended_type_info& objectClass,
                                  const boost::serialization::extended_type_info& pointerClass, const void* object)
{
    struct Offset {
        const boost::serialization::extended_type_info* objectClass;
        const boost::serialization::extended_type_info* pointerClass;
        std::ptrdiff_t offset;
    };
    // A loaded object is whole: the part of a class lies at one distance
    // from every object of one class.
    thread_local std::vector<Offset> found;
    for (const Offset& known : found) {
        if (known.objectClass == &objectClass && known.pointerClass == &pointerClass) {
            return known.offset;
        }
    }
    const void* const part = boost::serialization::void_upcast(objectClass, pointerClass, object);
    if (part == nullptr) {
        boost::serialization::throw_exception(
            boost::archive::archive_exception(boost::archive::archive_exception::unregistered_class));
    }
    const std::ptrdiff_t offset = static_cast<const char*>(part) - static_cast<const char*>(object);
    found.push_back(Offset{&objectClass, &pointerClass, offset});
    return offset;
}

} // namespace detail

} // namespace zel::serialization
