/*
 * Reads the binary layout from a stream's buffer and feeds Boost's basic_iarchive, which rebuilds
 * the objects. load_object and load_pointer hand over to Boost, and Boost calls back into the
 * vload overloads for class ids, class names, versions and object ids. m_classes and m_objects
 * mirror Boost's own tables, so that an id is checked before Boost acts on it. m_pending carries
 * the class from its id, or from load_object, to the object id that follows, and m_pointerFrames
 * holds one frame per pointer being loaded. Malformed input ends in an archive_exception.
 */
#include "ZelBasic/serialization/BinaryInputArchive.h"

#include <algorithm>
#include <cstring>
#include <ios>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/basic_archive.hpp>
#include <boost/archive/detail/basic_iserializer.hpp>
#include <boost/archive/detail/basic_pointer_iserializer.hpp>
#include <boost/archive/detail/helper_collection.hpp>
#include <boost/serialization/extended_type_info.hpp>
#include <boost/serialization/shared_ptr_helper.hpp>
#include <boost/serialization/void_cast.hpp>
#include <boost/shared_ptr.hpp>

#include "BinaryArchiveSupport.h"
#include "ZelBasic/serialization/BinaryArchiveFormat.h"

namespace zel::serialization {

using boost::archive::archive_exception;

namespace {

using detail::throwArchiveError;

[[noreturn]] void throwInputError(const char* detail = nullptr)
{
    throwArchiveError(archive_exception::input_stream_error, detail);
}

[[noreturn]] void throwClassOutOfSequence()
{
    throwArchiveError(archive_exception::unregistered_class, "class id out of sequence");
}

void checkSize(std::uint8_t actual, std::uint8_t expected, const char* what)
{
    if (actual != expected) {
        throwArchiveError(archive_exception::incompatible_native_format, what);
    }
}

// Boost answers the two questions below by searching registries ordered by
// the classes' names, a string comparison at every step; each thread keeps
// what it found. Classes and their relations are only ever added, so an
// answer found stays true.

// The exported class of the key, null when none is exported under it.
const boost::serialization::extended_type_info* exportedClass(const char* key)
{
    thread_local std::unordered_map<std::string, const boost::serialization::extended_type_info*> found;
    const auto known = found.find(key);
    if (known != found.end()) {
        return known->second;
    }
    const boost::serialization::extended_type_info* eti = boost::serialization::extended_type_info::find(key);
    // Only a hit is stored: a class not exported yet may be registered later, and a stored null
    // would hide it from this thread.
    if (eti != nullptr) {
        found.emplace(key, eti);
    }
    return eti;
}

// Whether the object of class derived, at object, is also one of class base.
bool isOfClass(const boost::serialization::extended_type_info& derived,
               const boost::serialization::extended_type_info& base, void* object)
{
    using Pair =
        std::pair<const boost::serialization::extended_type_info*, const boost::serialization::extended_type_info*>;
    thread_local std::vector<Pair> related;
    const Pair pair(&derived, &base);
    if (std::find(related.begin(), related.end(), pair) != related.end()) {
        return true;
    }
    // void_upcast gives null when no registered chain of casts leads from derived to base. Only
    // that matters here, not the adjusted address, so object must not be null itself.
    if (boost::serialization::void_upcast(derived, base, object) == nullptr) {
        return false;
    }
    related.push_back(pair);
    return true;
}

} // namespace

namespace detail {

IInputArchive& interfaceOf(boost::archive::detail::basic_iarchive& ar)
{
    return archiveCast<IInputArchive, BinaryInputArchive>(ar);
}

} // namespace detail

// The archive works on the stream's buffer by reference, so the buffer must outlive it. Without a
// header the library version stays at the current one, since nothing in the input tells another.
BinaryInputArchive::BinaryInputArchive(std::istream& stream, unsigned int flags)
    : basic_iarchive(flags),
      m_buffer(detail::bufferOf(stream, archive_exception::input_stream_error)),
      m_flags(flags),
      m_libraryVersion(binaryformat::kLibraryVersion)
{
    basic_iarchive::set_library_version(m_libraryVersion);
    if ((flags & boost::archive::no_header) == 0) {
        readHeader();
    }
}

BinaryInputArchive::~BinaryInputArchive() = default;

void BinaryInputArchive::readHeader()
{
    if (readFixed<std::uint32_t>() != binaryformat::kSignatureLength) {
        throwArchiveError(archive_exception::invalid_signature);
    }
    char signature[binaryformat::kSignatureLength];
    readBytes(signature, sizeof(signature));
    if (std::memcmp(signature, binaryformat::kSignature, sizeof(signature)) != 0) {
        throwArchiveError(archive_exception::invalid_signature);
    }
    // The version is read as its low byte; the high byte is skipped.
    const auto version = readFixed<std::uint8_t>();
    readFixed<std::uint8_t>();
    // Older versions are accepted and passed on, so that Boost and the serializers can ask which
    // layout they are reading; only a newer one is refused.
    if (version > binaryformat::kLibraryVersion) {
        throwArchiveError(archive_exception::unsupported_version);
    }
    set_library_version(boost::serialization::library_version_type(version));
    checkSize(readFixed<std::uint8_t>(), binaryformat::kSizeOfInt, "size of int");
    checkSize(readFixed<std::uint8_t>(), binaryformat::kSizeOfLong, "size of long");
    checkSize(readFixed<std::uint8_t>(), binaryformat::kSizeOfFloat, "size of float");
    checkSize(readFixed<std::uint8_t>(), binaryformat::kSizeOfDouble, "size of double");
    if (readFixed<std::int32_t>() != binaryformat::kByteOrderCheck) {
        throwArchiveError(archive_exception::incompatible_native_format, "endian setting");
    }
}

// Delivers all the bytes or throws: a short count from sgetn means the input ended inside a field.
void BinaryInputArchive::readBytes(void* data, std::size_t size)
{
    if (size == 0) {
        return;
    }
    // A larger size would turn negative in the cast to streamsize below.
    if (size > static_cast<std::size_t>(std::numeric_limits<std::streamsize>::max())) {
        throwInputError();
    }
    const auto count = static_cast<std::streamsize>(size);
    if (m_buffer.sgetn(static_cast<char*>(data), count) != count) {
        throwInputError();
    }
}

// The type argument alone sets how many bytes are consumed, so callers name a fixed-width type
// rather than the type of their target.
template <class Fixed>
Fixed BinaryInputArchive::readFixed()
{
    static_assert(std::is_arithmetic<Fixed>::value, "fixed-width fields are arithmetic");
    Fixed value;
    readBytes(&value, sizeof(value));
    return value;
}

// Measures the rest of the input by seeking to its end and back: at position 40 of 100 it returns
// 60. A buffer that cannot seek is asked for what it holds ready, and a negative answer counts as
// 0.
std::size_t BinaryInputArchive::bytesLeft()
{
    using pos_type = std::streambuf::pos_type;
    const pos_type invalid(std::streambuf::off_type(-1));
    const pos_type current = m_buffer.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (current != invalid) {
        const pos_type end = m_buffer.pubseekoff(0, std::ios_base::end, std::ios_base::in);
        // The position is restored before the end is judged, so that reading goes on at the same
        // place even if the seek to the end failed.
        m_buffer.pubseekpos(current, std::ios_base::in);
        if (end != invalid && end >= current) {
            return static_cast<std::size_t>(end - current);
        }
    }
    const std::streamsize buffered = m_buffer.in_avail();
    return buffered > 0 ? static_cast<std::size_t>(buffered) : 0;
}

// Reads a 32-bit count and checks that so many units can still follow, before the caller allocates
// for them. A count of 1000 with a unit size of 2 needs 2000 bytes; with 600 left it throws, and
// no string is resized.
std::size_t BinaryInputArchive::readLength(std::size_t unitSize)
{
    const std::size_t length = readFixed<std::uint32_t>();
    if (length == 0) {
        return 0;
    }
    const std::size_t needed = length * unitSize;
    // What is already buffered often settles the question and spares the seeks of bytesLeft.
    const std::streamsize buffered = m_buffer.in_avail();
    if (buffered > 0 && static_cast<std::size_t>(buffered) >= needed) {
        return length;
    }
    if (needed > bytesLeft()) {
        throwInputError("length beyond the end of the input");
    }
    return length;
}

// The bookkeeping lives in the archive's helper collection under the null id: it is made at the
// first request and found again later, so its state spans all loads from this archive.
void BinaryInputArchive::reset(IResetHelper& helper)
{
    helper.resetPointer(get_helper<SharedPtrBookkeeping>(nullptr));
}

void BinaryInputArchive::load(std::wstring& t)
{
    const std::size_t length = readLength(sizeof(std::uint16_t));
    t.resize(length);
    // Units are widened one at a time and surrogates are not joined: the pair D83D DE00 becomes
    // two wide characters.
    for (wchar_t& c : t) {
        c = static_cast<wchar_t>(readFixed<std::uint16_t>());
    }
}

void BinaryInputArchive::load(std::string& t)
{
    const std::size_t length = readLength(1);
    t.resize(length);
    // Taking &t[0] is valid for an empty string too, and readBytes then returns at once.
    readBytes(&t[0], length);
}

void BinaryInputArchive::load(std::u16string& t)
{
    const std::size_t length = readLength(sizeof(char16_t));
    t.resize(length);
    readBytes(&t[0], length * sizeof(char16_t));
}

// The widths must mirror the save overloads of the output archive: a long takes eight bytes, an
// int four and a wchar_t two, whatever the type's size in memory. A change on one side only would
// shift every field after it.
void BinaryInputArchive::load(double& t) { t = readFixed<double>(); }
void BinaryInputArchive::load(float& t) { t = readFixed<float>(); }
void BinaryInputArchive::load(unsigned long long& t) { t = readFixed<std::uint64_t>(); }
void BinaryInputArchive::load(long long& t) { t = readFixed<std::int64_t>(); }
void BinaryInputArchive::load(unsigned long& t) { t = readFixed<std::uint64_t>(); }
void BinaryInputArchive::load(long& t) { t = readFixed<std::int64_t>(); }
void BinaryInputArchive::load(unsigned int& t) { t = readFixed<std::uint32_t>(); }
void BinaryInputArchive::load(int& t) { t = readFixed<std::int32_t>(); }
void BinaryInputArchive::load(unsigned short& t) { t = readFixed<std::uint16_t>(); }
void BinaryInputArchive::load(short& t) { t = readFixed<std::int16_t>(); }
void BinaryInputArchive::load(char16_t& t) { t = static_cast<char16_t>(readFixed<std::uint16_t>()); }
void BinaryInputArchive::load(wchar_t& t) { t = static_cast<wchar_t>(readFixed<std::uint16_t>()); }
void BinaryInputArchive::load(unsigned char& t) { t = readFixed<unsigned char>(); }
void BinaryInputArchive::load(signed char& t) { t = readFixed<signed char>(); }
void BinaryInputArchive::load(char& t) { t = readFixed<char>(); }

void BinaryInputArchive::load(bool& t)
{
    const auto byte = readFixed<std::uint8_t>();
    // Only 0 and 1 are valid; another byte placed directly in a bool would be undefined behaviour.
    if (byte > 1) {
        throwInputError("invalid bool");
    }
    t = byte == 1;
}

// The size of an element is unknown here, so the check assumes one byte for each: a count of 500
// with 300 bytes left throws before a container can reserve for it.
void BinaryInputArchive::load(boost::serialization::collection_size_type& t)
{
    t = boost::serialization::collection_size_type(readLength(1));
}

// Names of elements are not part of the binary layout, so there is nothing to consume.
void BinaryInputArchive::load_start(const char* /*name*/) {}
void BinaryInputArchive::load_end(const char* /*name*/) {}

// The class enters the local table as well as Boost's, so that the positions in m_classes stay
// equal to the class ids Boost assigns.
void BinaryInputArchive::register_basic_serializer(const boost::archive::detail::basic_iserializer& bis)
{
    noteClass(bis);
    basic_iarchive::register_basic_serializer(bis);
}

// Both copies must change together: the local one answers get_library_version, the other steers
// Boost's own reading.
void BinaryInputArchive::set_library_version(boost::serialization::library_version_type version)
{
    m_libraryVersion = version;
    basic_iarchive::set_library_version(version);
}

boost::serialization::library_version_type BinaryInputArchive::get_library_version() const
{
    return m_libraryVersion;
}

unsigned int BinaryInputArchive::get_flags() const { return m_flags; }

void BinaryInputArchive::delete_created_pointers() { basic_iarchive::delete_created_pointers(); }

void BinaryInputArchive::reset_object_address(const void* newAddress, const void* oldAddress)
{
    basic_iarchive::reset_object_address(newAddress, oldAddress);
}

void BinaryInputArchive::load_binary(void* t, std::size_t size) { readBytes(t, size); }

// Notes the class and tells vload which class an object id read next must belong to, here for an
// object not created through a pointer.
void BinaryInputArchive::load_object(void* t, const boost::archive::detail::basic_iserializer& bis)
{
    const std::size_t index = noteClass(bis);
    checkPointerClass(t, bis);
    m_pending = PendingObject{true, index, false};
    // Everything entered from here on, nested objects included, is whole once Boost returns: with
    // three entries before and two added, entries 3 and 4 are released. An object created for a
    // pointer was entered earlier and stays marked until load_pointer ends.
    const std::size_t first = m_objects.size();
    basic_iarchive::load_object(t, bis);
    finishObjects(first);
}

void BinaryInputArchive::checkPointerClass(void* object, const boost::archive::detail::basic_iserializer& bis)
{
    if (m_pointerFrames.empty()) {
        return;
    }
    // The first load of the class just named for a pointer is that of its
    // new object, constructed but not read yet: the moment to refuse a class
    // outside the hierarchy asked for, before it costs anything.
    PointerFrame& frame = m_pointerFrames.back();
    // A frame is checked once. Before a class id is read classId is -1, and loads of other classes
    // than the one named pass without using up the check.
    if (frame.baseChecked || frame.classId < 0 || static_cast<std::size_t>(frame.classId) >= m_classes.size()
        || m_classes[static_cast<std::size_t>(frame.classId)] != &bis) {
        return;
    }
    frame.baseChecked = true;
    // Up to three demands apply at once: the pointer's static type, the class set by
    // declarePointerClass, and the base set by requirePointerBase. The last binds the outermost
    // pointer only, so that members may point to other hierarchies.
    const boost::serialization::extended_type_info* bases[] = {
        frame.declared != nullptr ? &frame.declared->get_basic_serializer().get_eti() : nullptr,
        frame.declaredClass,
        m_pointerFrames.size() == 1 ? m_pointerBase : nullptr,
    };
    for (const boost::serialization::extended_type_info* base : bases) {
        if (base != nullptr && !isOfClass(bis.get_eti(), *base, object)) {
            throwArchiveError(archive_exception::unregistered_cast, bis.get_debug_info());
        }
    }
}

void BinaryInputArchive::finishObjects(std::size_t first)
{
    for (std::size_t i = first; i < m_objects.size(); ++i) {
        m_objects[i].loading = false;
    }
}

// Holds for the next load_pointer alone, which takes it over and clears it. Only the address is
// kept, so eti must still exist then.
void BinaryInputArchive::declarePointerClass(const boost::serialization::extended_type_info& eti)
{
    m_nextPointerClass = &eti;
}

// Opens a frame that the vload callbacks fill in while Boost reads the pointer, and closes it on
// both ways out. Loading nests, so the innermost pointer is the last frame.
const boost::archive::detail::basic_pointer_iserializer* BinaryInputArchive::load_pointer(
    void*& t, const boost::archive::detail::basic_pointer_iserializer* bpis, PointerSerializerFinder finder)
{
    m_pointerFrames.push_back(PointerFrame{bpis, m_nextPointerClass, finder, -1, -1, false});
    // Cleared before Boost runs; otherwise a pointer inside the new object would inherit the
    // demand.
    m_nextPointerClass = nullptr;
    const std::size_t first = m_objects.size();
    // Starting from null lets the handler below tell whether an object was created before the
    // failure.
    t = nullptr;
    try {
        const boost::archive::detail::basic_pointer_iserializer* loaded =
            basic_iarchive::load_pointer(t, bpis, finder);
        m_pointerFrames.pop_back();
        finishObjects(first);
        return loaded;
    } catch (...) {
        // Boost has handed the new object to nobody yet: a pointer that
        // fails after its object was created leaves it here.
        const PointerFrame frame = m_pointerFrames.back();
        // The frame was copied first because popping ends its life, and the fields are still
        // needed to find the class and the object.
        m_pointerFrames.pop_back();
        if (t != nullptr && frame.classId >= 0 && static_cast<std::size_t>(frame.classId) < m_classes.size()
            && m_classes[static_cast<std::size_t>(frame.classId)] != nullptr) {
            m_classes[static_cast<std::size_t>(frame.classId)]->destroy(t);
            t = nullptr;
            if (frame.objectId >= 0 && static_cast<std::size_t>(frame.objectId) < m_objects.size()) {
                // The entry keeps its place, so later ids do not shift, but vload now refuses an
                // id that names it.
                m_objects[static_cast<std::size_t>(frame.objectId)].destroyed = true;
            }
        }
        throw;
    }
}

// Unlike declarePointerClass this stays in force for the archive's life, and applies to each
// outermost pointer.
void BinaryInputArchive::requirePointerBase(const boost::serialization::extended_type_info& base)
{
    m_pointerBase = &base;
}

boost::archive::detail::helper_collection& BinaryInputArchive::get_helper_collection()
{
    return basic_iarchive::get_helper_collection();
}

bool BinaryInputArchive::knowsClass(const boost::archive::detail::basic_iserializer& bis) const
{
    return std::find(m_classes.begin(), m_classes.end(), &bis) != m_classes.end();
}

// Returns the position of the class, appending it if it is new: with two classes known, a third
// gets 2. Entries are never removed or reordered, since the position serves as the class id.
std::size_t BinaryInputArchive::noteClass(const boost::archive::detail::basic_iserializer& bis)
{
    const auto known = std::find(m_classes.begin(), m_classes.end(), &bis);
    if (known != m_classes.end()) {
        return static_cast<std::size_t>(known - m_classes.begin());
    }
    m_classes.push_back(&bis);
    return m_classes.size() - 1;
}

void BinaryInputArchive::vload(boost::archive::version_type& t)
{
    t = boost::archive::version_type(readFixed<std::uint32_t>());
}

void BinaryInputArchive::vload(boost::archive::object_id_type& t)
{
    const std::uint32_t id = readFixed<std::uint32_t>();
    const PendingObject pending = m_pending;
    // A class announces at most one object id, so it is used up here and a second id in a row is
    // refused.
    m_pending.known = false;
    if (!pending.known) {
        throwInputError("object id out of place");
    }
    // With three objects entered, id 1 refers back to the second of them, while 3 or more stands
    // for a new one.
    if (id < m_objects.size()) {
        // Boost hands out the earlier object as it is: it must be one of the
        // class just read, and a pointer may only share an object that was
        // created for a pointer.
        const TrackedObject& earlier = m_objects[id];
        if (earlier.destroyed || earlier.classIndex != pending.classIndex
            || earlier.createdForPointer != pending.forPointer) {
            throwInputError("object id names no earlier object of its class");
        }
        // An object cannot hold or be itself before it is whole: nobody
        // would own it, or it would own itself.
        if (earlier.loading) {
            throwInputError("object id names an object still being loaded");
        }
    } else {
        // Boost takes any later id for the next object.
        m_objects.push_back(TrackedObject{pending.classIndex, pending.forPointer, false, true});
        // The frame keeps the position in the table, not the id read: id 7 with three entries
        // before it is recorded as 3. load_pointer needs it to mark the object destroyed.
        if (pending.forPointer && !m_pointerFrames.empty()) {
            m_pointerFrames.back().objectId = static_cast<std::int64_t>(m_objects.size() - 1);
        }
    }
    t = boost::archive::object_id_type(id);
}

void BinaryInputArchive::vload(boost::archive::class_id_type& t)
{
    const int id = readFixed<std::int16_t>();
    m_pending.known = false;
    // An id of -1 stands for a null pointer; no class or object id follows it.
    if (id == -1) {
        t = boost::archive::class_id_type(id);
        return;
    }
    // Ids are handed out without gaps: with four classes known, 0 to 3 name them, 4 introduces the
    // next and 5 is refused. A class id is also valid only inside a pointer.
    if (id < -1 || static_cast<std::size_t>(id) > m_classes.size() || m_pointerFrames.empty()) {
        throwClassOutOfSequence();
    }
    PointerFrame& frame = m_pointerFrames.back();
    frame.classId = id;
    const auto index = static_cast<std::size_t>(id);
    if (index < m_classes.size()) {
        // A null entry still waits for its name. A class without a pointer serializer has been met
        // only as a plain object, so Boost has no means to create it.
        if (m_classes[index] == nullptr || m_classes[index]->get_bpis_ptr() == nullptr) {
            throwArchiveError(archive_exception::unregistered_class);
        }
    } else if (frame.declared != nullptr && !frame.declared->get_basic_serializer().is_polymorphic()) {
        // A class that is not polymorphic can only be the declared one, so no name follows. If it
        // is known already, it should have come with its earlier id.
        const boost::archive::detail::basic_iserializer& declared = frame.declared->get_basic_serializer();
        if (knowsClass(declared)) {
            throwClassOutOfSequence();
        }
        m_classes.push_back(&declared);
    } else {
        // Named by the class name that follows.
        m_classes.push_back(nullptr);
    }
    // An object id that follows belongs to this class and to an object created for a pointer.
    m_pending = PendingObject{true, index, true};
    t = boost::archive::class_id_type(id);
}

// This id is redundant and the output archive leaves it out, so nothing may be read.
void BinaryInputArchive::vload(boost::archive::class_id_optional_type& /*t*/) {}

// Resolves the name to a serializer and fills the placeholder left by the class id before it. The
// caller's buffer must hold kMaxClassNameLength characters and the terminator.
void BinaryInputArchive::vload(boost::archive::class_name_type& t)
{
    const std::size_t length = readFixed<std::uint32_t>();
    if (length > binaryformat::kMaxClassNameLength) {
        throwArchiveError(archive_exception::invalid_class_name);
    }
    char* name = t;
    readBytes(name, length);
    name[length] = '\0';
    // A name is expected only while the newest class is still unnamed.
    if (m_pointerFrames.empty() || m_classes.empty() || m_classes.back() != nullptr) {
        throwClassOutOfSequence();
    }
    const boost::serialization::extended_type_info* eti = length == 0 ? nullptr : exportedClass(name);
    if (eti == nullptr) {
        throwArchiveError(archive_exception::unregistered_class, name);
    }
    const boost::archive::detail::basic_pointer_iserializer* loader = m_pointerFrames.back().finder(*eti);
    if (loader == nullptr) {
        throwArchiveError(archive_exception::unregistered_class, name);
    }
    const boost::archive::detail::basic_iserializer& bis = loader->get_basic_serializer();
    // A class has one id; naming a known class again would give it a second and break the match
    // with Boost's table.
    if (knowsClass(bis)) {
        throwClassOutOfSequence();
    }
    m_classes.back() = &bis;
}

// Goes through the bool overload so that a byte above 1 is refused here too.
void BinaryInputArchive::vload(boost::archive::tracking_type& t)
{
    bool tracking = false;
    load(tracking);
    t = boost::archive::tracking_type(tracking);
}

} // namespace zel::serialization
