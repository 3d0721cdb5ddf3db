// IInputArchive: the polymorphic input archive through which every
// serializable class of the framework reads itself; the mirror of
// IOutputArchive, with the same fixed widths.
//
// Loading a shared pointer: Boost's shared_ptr serialization works through
// this interface; by hand, load the raw pointer and rebind it with a
// ResetHelper (ResetHelper.h) passed to reset().
#ifndef ZELBASIC_SERIALIZATION_IINPUTARCHIVE_H
#define ZELBASIC_SERIALIZATION_IINPUTARCHIVE_H

#include <algorithm>
#include <cstddef>
#include <deque>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/archive/detail/interface_iarchive.hpp>
#include <boost/archive/detail/iserializer.hpp>
#include <boost/archive/detail/register_archive.hpp>
#include <boost/move/utility_core.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/detail/is_default_constructible.hpp>
#include <boost/serialization/detail/stack_constructor.hpp>
#include <boost/serialization/extended_type_info_typeid.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/singleton.hpp>
#include <boost/serialization/type_info_implementation.hpp>
#include <boost/serialization/string.hpp>

#include "ZelBasic/serialization/ISharedPtrHelper.h"
#include "ZelBasic/serialization/U16StringLevel.h"

namespace boost {
namespace serialization {
class extended_type_info;
} // namespace serialization
namespace archive::detail {
class basic_iarchive;
class basic_iserializer;
class basic_pointer_iserializer;
class helper_collection;
} // namespace archive::detail
} // namespace boost

namespace zel::serialization {

class IInputArchive : public ISharedPtrHelper,
                      public boost::archive::detail::interface_iarchive<IInputArchive> {
public:
    using PointerSerializerFinder = const boost::archive::detail::basic_pointer_iserializer* (*)(
        const boost::serialization::extended_type_info& eti);

    ~IInputArchive() override;

    virtual void load(std::wstring& t) = 0;
    virtual void load(std::string& t) = 0;
    virtual void load(std::u16string& t) = 0;
    virtual void load(double& t) = 0;
    virtual void load(float& t) = 0;
    virtual void load(unsigned long long& t) = 0;
    virtual void load(long long& t) = 0;
    virtual void load(unsigned long& t) = 0;
    virtual void load(long& t) = 0;
    virtual void load(unsigned int& t) = 0;
    virtual void load(int& t) = 0;
    virtual void load(unsigned short& t) = 0;
    virtual void load(short& t) = 0;
    virtual void load(char16_t& t) = 0;
    virtual void load(wchar_t& t) = 0;
    virtual void load(unsigned char& t) = 0;
    virtual void load(signed char& t) = 0;
    virtual void load(char& t) = 0;
    virtual void load(bool& t) = 0;
    // Element counts of collections; a count beyond the bytes left in the
    // input (at one byte per element) is an archive error.
    virtual void load(boost::serialization::collection_size_type& t) = 0;

    virtual void load_start(const char* name) = 0;
    virtual void load_end(const char* name) = 0;
    virtual void register_basic_serializer(const boost::archive::detail::basic_iserializer& bis) = 0;
    virtual void set_library_version(boost::serialization::library_version_type version) = 0;
    virtual boost::serialization::library_version_type get_library_version() const = 0;
    virtual unsigned int get_flags() const = 0;
    virtual void delete_created_pointers() = 0;
    virtual void reset_object_address(const void* newAddress, const void* oldAddress) = 0;
    virtual void load_binary(void* t, std::size_t size) = 0;
    virtual void load_object(void* t, const boost::archive::detail::basic_iserializer& bis) = 0;
    virtual const boost::archive::detail::basic_pointer_iserializer* load_pointer(
        void*& t, const boost::archive::detail::basic_pointer_iserializer* bpis,
        PointerSerializerFinder finder) = 0;
    // Helpers that serializers keep per archive (Boost's get_helper).
    virtual boost::archive::detail::helper_collection& get_helper_collection() = 0;

    // The class a pointer about to be loaded is declared as (abstract ones
    // included, which Boost does not pass on): the archive refuses an object
    // of any other hierarchy before its data are read.
    virtual void declarePointerClass(const boost::serialization::extended_type_info& eti) = 0;

    // Called by operator>> and operator&.
    template <class T>
    void load_override(T& t)
    {
        loadValue(t);
    }

    template <class T>
    void load_override(const boost::serialization::nvp<T>& t)
    {
        load_start(t.name());
        loadValue(t.value());
        load_end(t.name());
    }

protected:
    IInputArchive() = default;

private:
    template <class T>
    void loadValue(T& t)
    {
        boost::archive::load(*this, t);
    }

    template <class T>
    void loadValue(T*& t)
    {
        const auto& pointerClass = boost::serialization::singleton<typename boost::serialization::type_info_implementation<
            typename std::remove_cv<T>::type>::type>::get_const_instance();
        declarePointerClass(pointerClass);
        if constexpr (std::is_polymorphic_v<T>) {
            loadPolymorphicPointer(t, pointerClass);
        } else {
            boost::archive::load(*this, t);
        }
    }

    // Boost's loading of a pointer, with the step from the object loaded to
    // the pointer's class found once per thread for each pair of classes
    // instead of by Boost's look-up by class for every pointer.
    template <class T>
    void loadPolymorphicPointer(T*& t, const boost::serialization::extended_type_info& pointerClass);
};

namespace detail {
// The interface of one concrete input archive; a cheap type check for the
// framework's binary archive, a cross-cast else.
IInputArchive& interfaceOf(boost::archive::detail::basic_iarchive& ar);

// Bytes of elements a vector reserves before any of them is read.
constexpr std::size_t kCollectionReadAhead = 4096;

template <class Collection>
void reserveAhead(Collection& /*t*/, std::size_t /*count*/)
{
}

template <class U, class Allocator>
void reserveAhead(std::vector<U, Allocator>& t, std::size_t count)
{
    t.reserve(std::min(count, std::max<std::size_t>(1, kCollectionReadAhead / sizeof(U))));
}

// Elements that can be made empty: the ones already there are read over in
// place, as a resize to the count keeps them, the others are added one at a
// time as they are read.
template <class Collection>
void loadItems(IInputArchive& ar, Collection& t, std::size_t count,
               boost::serialization::item_version_type /*itemVersion*/, std::true_type)
{
    if (t.size() > count) {
        t.resize(count);
    }
    for (auto& item : t) {
        ar >> boost::serialization::make_nvp("item", item);
    }
    while (t.size() < count) {
        t.emplace_back();
        ar >> boost::serialization::make_nvp("item", t.back());
    }
}

// Elements that are constructed from the archive: one on the stack at a
// time, moved in once read.
template <class Collection>
void loadItems(IInputArchive& ar, Collection& t, std::size_t count,
               boost::serialization::item_version_type itemVersion, std::false_type)
{
    t.clear();
    for (; count > 0; --count) {
        boost::serialization::detail::stack_construct<IInputArchive, typename Collection::value_type> u(
            ar, itemVersion);
        ar >> boost::serialization::make_nvp("item", u.reference());
        t.push_back(boost::move(u.reference()));
        ar.reset_object_address(&t.back(), u.address());
    }
}

// A vector, list or deque in the layout Boost writes (count, item version
// from library version 4 on, the items). The count is checked against the
// bytes left at one byte per element only; the elements are therefore made
// as they are read, never all ahead, so that a count the input does not hold
// fails at the first element missing, having cost no more than the elements
// before it.
template <class Collection>
void loadSequence(IInputArchive& ar, Collection& t)
{
    using Value = typename Collection::value_type;
    boost::serialization::collection_size_type count;
    ar >> boost::serialization::make_nvp("count", count);
    boost::serialization::item_version_type itemVersion(0);
    if (boost::serialization::library_version_type(3) < ar.get_library_version()) {
        ar >> boost::serialization::make_nvp("item_version", itemVersion);
    }
    reserveAhead(t, count);
    loadItems(ar, t, count, itemVersion,
              std::integral_constant<bool, boost::serialization::detail::is_default_constructible<Value>::value>());
}

// The distance from an object of the class objectClass to its part of the
// class pointerClass, as Boost's cast up between the two gives it; found
// once per thread for each pair. Throws Boost's unregistered_class
// archive_exception when the two are not related.
std::ptrdiff_t pointerClassOffset(const boost::serialization::extended_type_info& objectClass,
                                  const boost::serialization::extended_type_info& pointerClass, const void* object);
} // namespace detail

template <class T>
void IInputArchive::loadPolymorphicPointer(T*& t, const boost::serialization::extended_type_info& pointerClass)
{
    using Loading = boost::archive::detail::load_pointer_type<IInputArchive>;
    using Plain = typename std::remove_cv<T>::type;
    const boost::archive::detail::basic_pointer_iserializer* const own = Loading::register_type(*this, t);
    void*& object = reinterpret_cast<void*&>(const_cast<Plain*&>(t));
    const boost::archive::detail::basic_pointer_iserializer* const loaded = load_pointer(object, own, &Loading::find);
    if (loaded != own) {
        object = static_cast<char*>(object) + detail::pointerClassOffset(loaded->get_eti(), pointerClass, object);
    }
}

// Boost's loaders of these collections, for this interface: found through
// the archive's namespace and preferred, being more specialised. A vector of
// bool keeps Boost's loader (its elements are bits).
template <class U, class Allocator>
typename std::enable_if<!std::is_same<U, bool>::value>::type load(IInputArchive& ar, std::vector<U, Allocator>& t,
                                                                   const unsigned int /*version*/)
{
    detail::loadSequence(ar, t);
}

template <class U, class Allocator>
void load(IInputArchive& ar, std::list<U, Allocator>& t, const unsigned int /*version*/)
{
    detail::loadSequence(ar, t);
}

template <class U, class Allocator>
void load(IInputArchive& ar, std::deque<U, Allocator>& t, const unsigned int /*version*/)
{
    detail::loadSequence(ar, t);
}

} // namespace zel::serialization

// Boost's serializers reach the interface from the archive they are handed
// once per object; this replaces the general cross-cast.
namespace boost::serialization {
template <>
inline zel::serialization::IInputArchive&
smart_cast_reference<zel::serialization::IInputArchive&, boost::archive::detail::basic_iarchive>(
    boost::archive::detail::basic_iarchive& ar)
{
    return zel::serialization::detail::interfaceOf(ar);
}
} // namespace boost::serialization

BOOST_SERIALIZATION_REGISTER_ARCHIVE(zel::serialization::IInputArchive)

#endif
