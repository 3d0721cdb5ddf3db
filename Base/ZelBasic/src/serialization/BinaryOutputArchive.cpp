/*
 * Writes objects in the binary layout that the input archive reads, straight into the stream's
 * buffer. Boost's basic_oarchive decides what to write and in which order; it calls back into the
 * vsave overloads for ids, versions and class names, and the serializers reach the save overloads
 * for values. All of them end in writeBytes, which throws an archive_exception on a short write.
 * The destructor syncs the buffer, so the buffer must outlive the archive, and the output is
 * complete only after the archive is gone.
 */
#include "ZelBasic/serialization/BinaryOutputArchive.h"

#include <cstring>
#include <limits>
#include <type_traits>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/basic_archive.hpp>

#include "BinaryArchiveSupport.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/serialization/BinaryArchiveFormat.h"

namespace zel::serialization {

using boost::archive::archive_exception;

namespace {

using detail::throwArchiveError;

[[noreturn]] void throwOutputError(const char* detail = nullptr)
{
    throwArchiveError(archive_exception::output_stream_error, detail);
}

// A wide character of this platform as the 16-bit unit of the layout.
std::uint16_t toUnit(wchar_t c)
{
    // Going through 32 bits makes a negative value of a signed wchar_t large, so that it is
    // refused as well. 0x1F600 also throws: it is not split into a surrogate pair.
    const auto value = static_cast<std::uint32_t>(c);
    if (value > 0xFFFFu) {
        throwOutputError("wide character beyond 16 bits");
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace

namespace detail {

IOutputArchive& interfaceOf(boost::archive::detail::basic_oarchive& ar)
{
    return archiveCast<IOutputArchive, BinaryOutputArchive>(ar);
}

boost::archive::detail::basic_oarchive& implementationOf(IOutputArchive& ar)
{
    return archiveCast<boost::archive::detail::basic_oarchive, BinaryOutputArchive>(ar);
}

} // namespace detail

BinaryOutputArchive::BinaryOutputArchive(std::ostream& stream, unsigned int flags)
    : basic_oarchive(flags), m_buffer(detail::bufferOf(stream, archive_exception::output_stream_error)), m_flags(flags)
{
    if ((flags & boost::archive::no_header) == 0) {
        writeHeader();
    }
}

BinaryOutputArchive::~BinaryOutputArchive()
{
    // The last bytes reach the stream here; a failure can only be reported.
    if (m_buffer.pubsync() != 0) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

// The whole header is one ready block of bytes, which must keep the order in which readHeader of
// the input archive takes its fields.
void BinaryOutputArchive::writeHeader()
{
    writeBytes(binaryformat::kHeader.data(), binaryformat::kHeader.size());
}

// Writes everything or throws; an empty write returns early and never touches data, which may then
// be null.
void BinaryOutputArchive::writeBytes(const void* data, std::size_t size)
{
    if (size == 0) {
        return;
    }
    if (size > static_cast<std::size_t>(std::numeric_limits<std::streamsize>::max())) {
        throwOutputError();
    }
    const auto count = static_cast<std::streamsize>(size);
    if (m_buffer.sputn(static_cast<const char*>(data), count) != count) {
        throwOutputError();
    }
}

// The argument's type sets the width in the output, which is why the save overloads cast to
// fixed-width types first.
template <class Fixed>
void BinaryOutputArchive::writeFixed(Fixed value)
{
    static_assert(std::is_arithmetic<Fixed>::value, "fixed-width fields are arithmetic");
    writeBytes(&value, sizeof(value));
}

// Lengths take four bytes for strings and collections alike. A longer one throws, since cutting it
// to 32 bits would make the reader stop too early and take data for the next field.
void BinaryOutputArchive::writeLength(std::size_t length)
{
    if (length > std::numeric_limits<std::uint32_t>::max()) {
        throwOutputError("length beyond 32 bits");
    }
    writeFixed(static_cast<std::uint32_t>(length));
}

void BinaryOutputArchive::save(const std::wstring& t)
{
    writeLength(t.size());
    for (wchar_t c : t) {
        writeFixed(toUnit(c));
    }
}

void BinaryOutputArchive::save(const std::string& t)
{
    writeLength(t.size());
    writeBytes(t.data(), t.size());
}

void BinaryOutputArchive::save(const std::u16string& t)
{
    writeLength(t.size());
    // The length counts units, the data twice as many bytes: three units give 4 + 6 = 10 bytes.
    writeBytes(t.data(), t.size() * sizeof(char16_t));
}

void BinaryOutputArchive::save(double t) { writeFixed(t); }
void BinaryOutputArchive::save(float t) { writeFixed(t); }
void BinaryOutputArchive::save(unsigned long long t) { writeFixed(static_cast<std::uint64_t>(t)); }
void BinaryOutputArchive::save(long long t) { writeFixed(static_cast<std::int64_t>(t)); }
void BinaryOutputArchive::save(unsigned long t) { writeFixed(static_cast<std::uint64_t>(t)); }
void BinaryOutputArchive::save(long t) { writeFixed(static_cast<std::int64_t>(t)); }
void BinaryOutputArchive::save(unsigned int t) { writeFixed(static_cast<std::uint32_t>(t)); }
void BinaryOutputArchive::save(int t) { writeFixed(static_cast<std::int32_t>(t)); }
void BinaryOutputArchive::save(unsigned short t) { writeFixed(static_cast<std::uint16_t>(t)); }
void BinaryOutputArchive::save(short t) { writeFixed(static_cast<std::int16_t>(t)); }
void BinaryOutputArchive::save(char16_t t) { writeFixed(static_cast<std::uint16_t>(t)); }
void BinaryOutputArchive::save(wchar_t t) { writeFixed(toUnit(t)); }
void BinaryOutputArchive::save(unsigned char t) { writeFixed(t); }
void BinaryOutputArchive::save(signed char t) { writeFixed(t); }
void BinaryOutputArchive::save(char t) { writeFixed(t); }
// Written as exactly 0 or 1, the two values the input archive accepts.
void BinaryOutputArchive::save(bool t) { writeFixed(static_cast<std::uint8_t>(t ? 1 : 0)); }

void BinaryOutputArchive::save(const boost::serialization::collection_size_type& t)
{
    writeLength(static_cast<std::size_t>(t));
}

void BinaryOutputArchive::save_null_pointer() { basic_oarchive::save_null_pointer(); }
void BinaryOutputArchive::save_start(const char* /*name*/) {}
void BinaryOutputArchive::save_end(const char* /*name*/) {}

void BinaryOutputArchive::register_basic_serializer(const boost::archive::detail::basic_oserializer& bos)
{
    basic_oarchive::register_basic_serializer(bos);
}

// The layout puts nothing between the preamble of an object and its data.
void BinaryOutputArchive::end_preamble() {}

unsigned int BinaryOutputArchive::get_flags() const { return m_flags; }

boost::serialization::library_version_type BinaryOutputArchive::get_library_version() const
{
    return boost::serialization::library_version_type(binaryformat::kLibraryVersion);
}

// No length is written, so the reader must pass the same size to load_binary.
void BinaryOutputArchive::save_binary(const void* t, std::size_t size) { writeBytes(t, size); }

void BinaryOutputArchive::save_object(const void* x, const boost::archive::detail::basic_oserializer& bos)
{
    basic_oarchive::save_object(x, bos);
}

void BinaryOutputArchive::save_pointer(const void* t,
                                       const boost::archive::detail::basic_pointer_oserializer* bpos)
{
    basic_oarchive::save_pointer(t, bpos);
}

boost::archive::detail::helper_collection& BinaryOutputArchive::get_helper_collection()
{
    return basic_oarchive::get_helper_collection();
}

void BinaryOutputArchive::vsave(const boost::archive::version_type t)
{
    writeFixed(static_cast<std::uint32_t>(t));
}

void BinaryOutputArchive::vsave(const boost::archive::object_id_type t)
{
    writeFixed(static_cast<std::uint32_t>(t));
}

// A reference to an earlier object is written just like an object id, and the reader tells them
// apart by the value. The cast selects the overload above; without it the call would choose this
// one again.
void BinaryOutputArchive::vsave(const boost::archive::object_reference_type t)
{
    vsave(static_cast<const boost::archive::object_id_type&>(t));
}

// Two signed bytes, so that the -1 of a null pointer survives.
void BinaryOutputArchive::vsave(const boost::archive::class_id_type t)
{
    writeFixed(static_cast<std::int16_t>(t));
}

// Left out of the output; the matching vload reads nothing, and both must stay that way.
void BinaryOutputArchive::vsave(const boost::archive::class_id_optional_type /*t*/) {}

// The same two bytes as a plain class id, chosen by the cast to the base type.
void BinaryOutputArchive::vsave(const boost::archive::class_id_reference_type t)
{
    vsave(static_cast<const boost::archive::class_id_type&>(t));
}

void BinaryOutputArchive::vsave(const boost::archive::class_name_type& t)
{
    const char* name = t;
    const std::size_t length = std::strlen(name);
    // The reader applies the same limit, so a longer name is refused now rather than when the data
    // are loaded.
    if (length > binaryformat::kMaxClassNameLength) {
        throwArchiveError(archive_exception::invalid_class_name);
    }
    writeLength(length);
    writeBytes(name, length);
}

void BinaryOutputArchive::vsave(const boost::archive::tracking_type t)
{
    save(static_cast<bool>(t));
}

} // namespace zel::serialization
