// IInputArchive: the polymorphic input archive through which every
// serializable class of the framework reads itself; the mirror of
// IOutputArchive, with the same fixed widths.
//
// Loading a shared pointer: Boost's shared_ptr serialization works through
// this interface; by hand, load the raw pointer and rebind it with a
// ResetHelper (ResetHelper.h) passed to reset().
#ifndef ZELBASIC_SERIALIZATION_IINPUTARCHIVE_H
#define ZELBASIC_SERIALIZATION_IINPUTARCHIVE_H

#include <cstddef>
#include <string>

#include <boost/archive/detail/interface_iarchive.hpp>
#include <boost/archive/detail/register_archive.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>

#include "ZelBasic/serialization/ISharedPtrHelper.h"
#include "ZelBasic/serialization/U16StringLevel.h"

namespace boost {
namespace serialization {
class extended_type_info;
} // namespace serialization
namespace archive {
namespace detail {
class basic_iarchive;
class basic_iserializer;
class basic_pointer_iserializer;
class helper_collection;
} // namespace detail
} // namespace archive
} // namespace boost

namespace zel {
namespace serialization {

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
    // input is an archive error.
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

    // Called by operator>> and operator&.
    template <class T>
    void load_override(T& t)
    {
        boost::archive::load(*this, t);
    }

    template <class T>
    void load_override(const boost::serialization::nvp<T>& t)
    {
        load_start(t.name());
        boost::archive::load(*this, t.value());
        load_end(t.name());
    }

protected:
    IInputArchive() = default;
};

namespace detail {
// The interface of one concrete input archive; a cheap type check for the
// framework's binary archive, a cross-cast else.
IInputArchive& interfaceOf(boost::archive::detail::basic_iarchive& ar);
} // namespace detail

} // namespace serialization
} // namespace zel

// Boost's serializers reach the interface from the archive they are handed
// once per object; this replaces the general cross-cast.
namespace boost {
namespace serialization {
template <>
inline zel::serialization::IInputArchive&
smart_cast_reference<zel::serialization::IInputArchive&, boost::archive::detail::basic_iarchive>(
    boost::archive::detail::basic_iarchive& ar)
{
    return zel::serialization::detail::interfaceOf(ar);
}
} // namespace serialization
} // namespace boost

BOOST_SERIALIZATION_REGISTER_ARCHIVE(zel::serialization::IInputArchive)

#endif
