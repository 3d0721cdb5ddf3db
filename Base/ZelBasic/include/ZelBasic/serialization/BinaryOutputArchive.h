// BinaryOutputArchive: the framework's binary output archive. It writes the
// fixed little-endian layout of BinaryArchiveFormat.h straight into the
// buffer of an output stream, and leaves object tracking, class numbering and
// the export of polymorphic classes to Boost.Serialization.
//
//   int, unsigned int        4      long, long long (64-bit)      8
//   short, wchar_t, char16_t 2      bool, char types              1
//   float 4, double 8               strings: 4-byte length, then the units
//   class id 2 (-1 null pointer), tracking flag 1, class version 4,
//   object id 4, collection count 4, class name as a string (<= 127)
//
// Callers normally get one from BinaryOutputArchiveBuilder and see only the
// IOutputArchive interface. A value that does not fit its field (a string
// longer than 2^32-1 units, a wide character beyond 16 bits) and a stream
// that accepts fewer bytes than asked throw boost::archive::archive_exception.
#ifndef ZELBASIC_SERIALIZATION_BINARYOUTPUTARCHIVE_H
#define ZELBASIC_SERIALIZATION_BINARYOUTPUTARCHIVE_H

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>

#include <boost/archive/detail/basic_oarchive.hpp>

#include "ZelBasic/serialization/IOutputArchive.h"

namespace zel::serialization {

class BinaryOutputArchive final : public IOutputArchive, public boost::archive::detail::basic_oarchive {
public:
    // Writes the header at once unless flags has bit 0 (no header) set.
    BinaryOutputArchive(std::ostream& stream, unsigned int flags);
    ~BinaryOutputArchive() override;

    void save(const std::wstring& t) override;
    void save(const std::string& t) override;
    void save(const std::u16string& t) override;
    void save(double t) override;
    void save(float t) override;
    void save(unsigned long long t) override;
    void save(long long t) override;
    void save(unsigned long t) override;
    void save(long t) override;
    void save(unsigned int t) override;
    void save(int t) override;
    void save(unsigned short t) override;
    void save(short t) override;
    void save(char16_t t) override;
    void save(wchar_t t) override;
    void save(unsigned char t) override;
    void save(signed char t) override;
    void save(char t) override;
    void save(bool t) override;
    void save(const boost::serialization::collection_size_type& t) override;

    void save_null_pointer() override;
    void save_start(const char* name) override;
    void save_end(const char* name) override;
    void register_basic_serializer(const boost::archive::detail::basic_oserializer& bos) override;
    void end_preamble() override;
    unsigned int get_flags() const override;
    boost::serialization::library_version_type get_library_version() const override;
    void save_binary(const void* t, std::size_t size) override;
    void save_object(const void* x, const boost::archive::detail::basic_oserializer& bos) override;
    void save_pointer(const void* t, const boost::archive::detail::basic_pointer_oserializer* bpos) override;
    boost::archive::detail::helper_collection& get_helper_collection() override;

private:
    // The class information that Boost writes around objects and pointers.
    void vsave(const boost::archive::version_type t) override;
    void vsave(const boost::archive::object_id_type t) override;
    void vsave(const boost::archive::object_reference_type t) override;
    void vsave(const boost::archive::class_id_type t) override;
    void vsave(const boost::archive::class_id_optional_type t) override;
    void vsave(const boost::archive::class_id_reference_type t) override;
    void vsave(const boost::archive::class_name_type& t) override;
    void vsave(const boost::archive::tracking_type t) override;

    void writeHeader();
    void writeBytes(const void* data, std::size_t size);
    void writeLength(std::size_t length);
    template <class Fixed>
    void writeFixed(Fixed value);

    std::streambuf& m_buffer;
    unsigned int m_flags;
};

} // namespace zel::serialization

#endif
