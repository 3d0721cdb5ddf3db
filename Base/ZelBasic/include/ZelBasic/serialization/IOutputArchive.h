// IOutputArchive: the polymorphic output archive through which every
// serializable class of the framework writes itself.
//
// A class's serialize template is instantiated once for this interface (and
// once for IInputArchive), and classes export themselves against these two
// archive types only, so one compiled serializer serves every concrete
// archive. The operation names are those that Boost.Serialization's
// serializer templates call.
//
// Primitive widths are fixed by the concrete archive, not by this build
// machine: `int` is 4 bytes, std::int64_t (`long` here) 8 bytes, `wchar_t`
// and char16_t 2 bytes. A protocol `long` is written as std::int32_t.
#ifndef ZELBASIC_SERIALIZATION_IOUTPUTARCHIVE_H
#define ZELBASIC_SERIALIZATION_IOUTPUTARCHIVE_H

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <boost/archive/detail/archive_serializer_map.hpp>
#include <boost/archive/detail/interface_oarchive.hpp>
#include <boost/archive/detail/oserializer.hpp>
#include <boost/archive/detail/register_archive.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>

#include "ZelBasic/serialization/U16StringLevel.h"

namespace boost::archive::detail {
class basic_oarchive;
class basic_oserializer;
class basic_pointer_oserializer;
class helper_collection;
} // namespace boost::archive::detail

namespace zel::serialization {

class IOutputArchive : public boost::archive::detail::interface_oarchive<IOutputArchive> {
public:
    virtual ~IOutputArchive();

    virtual void save(const std::wstring& t) = 0;
    virtual void save(const std::string& t) = 0;
    virtual void save(const std::u16string& t) = 0;
    virtual void save(double t) = 0;
    virtual void save(float t) = 0;
    virtual void save(unsigned long long t) = 0;
    virtual void save(long long t) = 0;
    virtual void save(unsigned long t) = 0;
    virtual void save(long t) = 0;
    virtual void save(unsigned int t) = 0;
    virtual void save(int t) = 0;
    virtual void save(unsigned short t) = 0;
    virtual void save(short t) = 0;
    virtual void save(char16_t t) = 0;
    virtual void save(wchar_t t) = 0;
    virtual void save(unsigned char t) = 0;
    virtual void save(signed char t) = 0;
    virtual void save(char t) = 0;
    virtual void save(bool t) = 0;
    // Element counts of collections: 4 bytes.
    virtual void save(const boost::serialization::collection_size_type& t) = 0;

    virtual void save_null_pointer() = 0;
    virtual void save_start(const char* name) = 0;
    virtual void save_end(const char* name) = 0;
    virtual void register_basic_serializer(const boost::archive::detail::basic_oserializer& bos) = 0;
    virtual void end_preamble() = 0;
    virtual unsigned int get_flags() const = 0;
    virtual boost::serialization::library_version_type get_library_version() const = 0;
    virtual void save_binary(const void* t, std::size_t size) = 0;
    virtual void save_object(const void* x, const boost::archive::detail::basic_oserializer& bos) = 0;
    virtual void save_pointer(const void* t,
                              const boost::archive::detail::basic_pointer_oserializer* bpos) = 0;
    // Helpers that serializers keep per archive (Boost's get_helper).
    virtual boost::archive::detail::helper_collection& get_helper_collection() = 0;

    // Called by operator<< and operator&: hands the value to Boost's
    // serializer dispatch, which ends in one of the operations above.
    template <class T>
    void save_override(const T& t)
    {
        boost::archive::save(*this, t);
    }

    // A pointer to an object of a polymorphic class: Boost's bytes, with the
    // serializer of the object's class found once per thread for each pair
    // of pointer class and object class instead of by Boost's look-ups by
    // class name for every pointer.
    template <class T>
    void save_override(T* const& t)
    {
        if constexpr (std::is_polymorphic_v<T>) {
            savePolymorphicPointer(t);
        } else {
            boost::archive::save(*this, t);
        }
    }

    template <class T>
    void save_override(const boost::serialization::nvp<T>& t)
    {
        save_start(t.name());
        boost::archive::save(*this, t.const_value());
        save_end(t.name());
    }

protected:
    IOutputArchive() = default;

private:
    template <class T>
    void savePolymorphicPointer(T* t);
};

namespace detail {
// The interface and the Boost archive of one concrete output archive; a
// cheap type check for the framework's binary archive, a cross-cast else.
IOutputArchive& interfaceOf(boost::archive::detail::basic_oarchive& ar);
boost::archive::detail::basic_oarchive& implementationOf(IOutputArchive& ar);

// The pointer serializer this thread found for objects of the class
// objectClass through pointers of the class pointerClass (Boost's class
// information); null when it has found none yet.
const boost::archive::detail::basic_pointer_oserializer*
knownPointerSerializer(const boost::serialization::extended_type_info& pointerClass,
                       const std::type_info& objectClass);
// Keeps what knownPointerSerializer gives for the pair.
void notePointerSerializer(const boost::serialization::extended_type_info& pointerClass,
                           const std::type_info& objectClass,
                           const boost::archive::detail::basic_pointer_oserializer& serializer);
} // namespace detail

template <class T>
void IOutputArchive::savePolymorphicPointer(T* t)
{
    using Saving = boost::archive::detail::save_pointer_type<IOutputArchive>;
    // As Boost: the pointer's own class is registered first, null or not.
    const boost::archive::detail::basic_pointer_oserializer* const own = Saving::register_type(*this, t);
    if (t == nullptr) {
        boost::archive::save(*this, t);
        return;
    }
    const auto& pointerClass = boost::serialization::singleton<
        typename boost::serialization::type_info_implementation<T>::type>::get_const_instance();
    const std::type_info& objectClass = typeid(*t);
    const boost::archive::detail::basic_pointer_oserializer* serializer =
        detail::knownPointerSerializer(pointerClass, objectClass);
    if (serializer == nullptr) {
        const boost::serialization::extended_type_info* const objectInfo =
            pointerClass.get_derived_extended_type_info(*t);
        if (objectInfo == nullptr) {
            // Boost's own failure for an unexported class.
            Saving::save(*this, *t);
            return;
        }
        serializer = *objectInfo == pointerClass
                         ? own
                         : static_cast<const boost::archive::detail::basic_pointer_oserializer*>(
                               boost::serialization::singleton<boost::archive::detail::archive_serializer_map<
                                   IOutputArchive>>::get_const_instance()
                                   .find(*objectInfo));
        if (serializer == nullptr) {
            Saving::save(*this, *t);
            return;
        }
        detail::notePointerSerializer(pointerClass, objectClass, *serializer);
    }
    // The whole object, as Boost's cast down to the object's class gives it.
    save_pointer(dynamic_cast<const void*>(t), serializer);
}

} // namespace zel::serialization

// Boost's serializers reach the interface from the archive they are handed
// (and back) once per object; these replace the general cross-cast.
namespace boost::serialization {
template <>
inline zel::serialization::IOutputArchive&
smart_cast_reference<zel::serialization::IOutputArchive&, boost::archive::detail::basic_oarchive>(
    boost::archive::detail::basic_oarchive& ar)
{
    return zel::serialization::detail::interfaceOf(ar);
}

template <>
inline boost::archive::detail::basic_oarchive&
smart_cast_reference<boost::archive::detail::basic_oarchive&, zel::serialization::IOutputArchive>(
    zel::serialization::IOutputArchive& ar)
{
    return zel::serialization::detail::implementationOf(ar);
}
} // namespace boost::serialization

BOOST_SERIALIZATION_REGISTER_ARCHIVE(zel::serialization::IOutputArchive)

#endif
