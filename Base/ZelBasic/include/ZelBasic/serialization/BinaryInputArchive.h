// BinaryInputArchive: the framework's binary input archive, the mirror of
// BinaryOutputArchive (see there for the layout). It reads from the buffer of
// an input stream and never trusts what it reads:
//
// - the header is checked at construction (unless flags has bit 0 set):
//   "invalid signature", "unsupported version" (above 10) or
//   "incompatible native format" naming "size of int", "size of long",
//   "size of float", "size of double" or "endian setting";
// - a string length or collection count beyond the bytes left in the stream
//   is an "input stream error", never an allocation; a vector, list or deque
//   makes its elements as they are read (IInputArchive.h), so that a count
//   the input does not hold costs no more than the elements it does hold;
// - a class id out of sequence, a class name that names no class exported
//   for the archive interfaces, or a bool byte other than 0 or 1 is an
//   archive error, not a crash;
// - an object created while loading a pointer whose data then fail to load
//   is destroyed again before the error leaves load_pointer. The class of a
//   new object must belong to the hierarchy of the class the pointer is
//   declared as (IInputArchive::declarePointerClass, abstract classes
//   included) and, for the outermost pointers, to that of the base given to
//   requirePointerBase: any other is refused as "unregistered cast" once
//   constructed, before any of its data are read, and destroyed, so that a
//   refused input leaves nothing behind;
// - an object id that refers back to an earlier object must name an object
//   of the class just read that was created for a pointer (and not
//   destroyed again) and whose load has finished; any other back reference,
//   among them one to an object that is still being loaded (an object that
//   would hold itself), is an "input stream error".
//
// Bytes left are known for seekable streams (string and file streams, array
// devices); for other streams only the buffered bytes count.
// All failures throw boost::archive::archive_exception.
#ifndef ZELBASIC_SERIALIZATION_BINARYINPUTARCHIVE_H
#define ZELBASIC_SERIALIZATION_BINARYINPUTARCHIVE_H

#include <cstddef>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <vector>

#include <boost/archive/detail/basic_iarchive.hpp>
#include <boost/serialization/extended_type_info.hpp>

#include "ZelBasic/serialization/IInputArchive.h"

namespace zel::serialization {

class BinaryInputArchive final : public IInputArchive, public boost::archive::detail::basic_iarchive {
public:
    // Reads and checks the header unless flags has bit 0 (no header) set;
    // without a header the library version is 10.
    BinaryInputArchive(std::istream& stream, unsigned int flags);
    ~BinaryInputArchive() override;

    void reset(IResetHelper& helper) override;

    void load(std::wstring& t) override;
    void load(std::string& t) override;
    void load(std::u16string& t) override;
    void load(double& t) override;
    void load(float& t) override;
    void load(unsigned long long& t) override;
    void load(long long& t) override;
    void load(unsigned long& t) override;
    void load(long& t) override;
    void load(unsigned int& t) override;
    void load(int& t) override;
    void load(unsigned short& t) override;
    void load(short& t) override;
    void load(char16_t& t) override;
    void load(wchar_t& t) override;
    void load(unsigned char& t) override;
    void load(signed char& t) override;
    void load(char& t) override;
    void load(bool& t) override;
    void load(boost::serialization::collection_size_type& t) override;

    void load_start(const char* name) override;
    void load_end(const char* name) override;
    void register_basic_serializer(const boost::archive::detail::basic_iserializer& bis) override;
    void set_library_version(boost::serialization::library_version_type version) override;
    boost::serialization::library_version_type get_library_version() const override;
    unsigned int get_flags() const override;
    void delete_created_pointers() override;
    void reset_object_address(const void* newAddress, const void* oldAddress) override;
    void load_binary(void* t, std::size_t size) override;
    void load_object(void* t, const boost::archive::detail::basic_iserializer& bis) override;
    const boost::archive::detail::basic_pointer_iserializer* load_pointer(
        void*& t, const boost::archive::detail::basic_pointer_iserializer* bpis,
        PointerSerializerFinder finder) override;
    boost::archive::detail::helper_collection& get_helper_collection() override;
    void declarePointerClass(const boost::serialization::extended_type_info& eti) override;

    // The objects created for the outermost pointers loaded from now on must
    // be of class base or of a class derived from it.
    void requirePointerBase(const boost::serialization::extended_type_info& base);

private:
    // One pointer being loaded: what is needed to check its class id and
    // class name, and to destroy its object when its data fail to load.
    struct PointerFrame {
        const boost::archive::detail::basic_pointer_iserializer* declared;
        // The class the pointer is declared as, where the caller named it.
        const boost::serialization::extended_type_info* declaredClass;
        PointerSerializerFinder finder;
        int classId;
        // The object id of the object created for it, -1 before.
        std::int64_t objectId;
        // Whether the class of its object has been checked against the base.
        bool baseChecked;
    };

    // One object the archive has tracked, numbered by object id as Boost
    // numbers them.
    struct TrackedObject {
        std::size_t classIndex;
        bool createdForPointer;
        bool destroyed;
        // Until the load that created it returns.
        bool loading;
    };

    // The class and kind of the object whose object id is read next.
    struct PendingObject {
        bool known;
        std::size_t classIndex;
        bool forPointer;
    };

    void vload(boost::archive::version_type& t) override;
    void vload(boost::archive::object_id_type& t) override;
    void vload(boost::archive::class_id_type& t) override;
    void vload(boost::archive::class_id_optional_type& t) override;
    void vload(boost::archive::class_name_type& t) override;
    void vload(boost::archive::tracking_type& t) override;

    void readHeader();
    void readBytes(void* data, std::size_t size);
    template <class Fixed>
    Fixed readFixed();
    // A length or count that must not exceed the bytes left, each element
    // taking at least unitSize bytes.
    std::size_t readLength(std::size_t unitSize);
    std::size_t bytesLeft();

    // The class table as Boost numbers it, kept to reject class ids out of
    // sequence before Boost indexes its own table with them. noteClass
    // answers the class's index, entering it when new.
    std::size_t noteClass(const boost::archive::detail::basic_iserializer& bis);
    bool knowsClass(const boost::archive::detail::basic_iserializer& bis) const;
    // Refuses the new object of the innermost pointer when its class lies
    // outside a hierarchy the pointer asks for.
    void checkPointerClass(void* object, const boost::archive::detail::basic_iserializer& bis);
    // The objects tracked from index first on have been loaded completely.
    void finishObjects(std::size_t first);

    std::streambuf& m_buffer;
    unsigned int m_flags;
    boost::serialization::library_version_type m_libraryVersion;
    std::vector<const boost::archive::detail::basic_iserializer*> m_classes;
    std::vector<PointerFrame> m_pointerFrames;
    std::vector<TrackedObject> m_objects;
    PendingObject m_pending{false, 0, false};
    const boost::serialization::extended_type_info* m_pointerBase = nullptr;
    const boost::serialization::extended_type_info* m_nextPointerClass = nullptr;
};

} // namespace zel::serialization

#endif
