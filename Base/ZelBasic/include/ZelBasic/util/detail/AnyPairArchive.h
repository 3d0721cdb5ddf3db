// The archive of one AnyMap entry written and read by hand: the same bytes as
// a BinaryOutputArchive with header (flags 0) writes for the entry as an
// AnyPairBase pointer, without Boost's class tables and look-ups by name.
// An entry class opts in once, beside its export:
//
//     BOOST_CLASS_EXPORT_IMPLEMENT(QosEntry)
//     const bool registered = zel::util::detail::registerEntryArchive<QosEntry>();
//
// It must write exactly its AnyPair as its base object (AnyPair.h), and its
// value type needs an EntryValueArchive (below: std::int32_t, uuid,
// TimeStamp). The bytes, for an entry archive of a fresh archive:
//
//   36  header (BinaryArchiveFormat.h)
//    2  class id 0                     4+n  export key (n <= 127)
//   the entry class, then the AnyPair base: each, where Boost gives the class
//   class information, tracking 1 byte and version 4; tracked, object id 4
//    4  key                            the value (EntryValueArchive)
//
// A value of class type brings its class information and object id first.
// Class information, versions and tracking are Boost's own answers for the
// classes, asked at every write, so the bytes stay Boost's. The reader
// takes only these bytes exactly as this program writes them; for any
// other input it answers null and leaves the verdict to Boost.
#ifndef ZELBASIC_UTIL_DETAIL_ANYPAIRARCHIVE_H
#define ZELBASIC_UTIL_DETAIL_ANYPAIRARCHIVE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <boost/archive/detail/oserializer.hpp>
#include <boost/serialization/extended_type_info.hpp>
#include <boost/serialization/singleton.hpp>
#include <boost/uuid/uuid.hpp>

#include "ZelBasic/TimeStamp.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelBasic/util/detail/AnyPair.h"

namespace zel::util::detail {

// What Boost writes before an object of one class in a fresh archive.
struct EntryClassInfo {
    bool classInfo;
    bool tracked;
    std::uint32_t version;
};

template <class T>
EntryClassInfo entryClassInfo()
{
    const auto& bos = boost::serialization::singleton<
        boost::archive::detail::oserializer<zel::serialization::IOutputArchive, T>>::get_const_instance();
    return {bos.class_info(), bos.tracking(0), bos.version()};
}

// Appends the fields of an entry archive to a string; counts object ids.
class EntryArchiveWriter {
public:
    explicit EntryArchiveWriter(std::string& out) : m_out(out) {}

    template <class Fixed>
    void fixed(Fixed value)
    {
        static_assert(std::is_arithmetic<Fixed>::value, "fixed-width fields are arithmetic");
        bytes(&value, sizeof(value));
    }
    void bytes(const void* data, std::size_t size) { m_out.append(static_cast<const char*>(data), size); }
    void object(const EntryClassInfo& info);

private:
    std::string& m_out;
    std::uint32_t m_nextObjectId = 0;
};

// Reads the fields of an entry archive in place; every read answers false
// when the bytes run out or differ from what this program writes.
class EntryArchiveReader {
public:
    EntryArchiveReader(const char* data, std::size_t size) : m_at(data), m_end(data + size) {}

    template <class Fixed>
    bool fixed(Fixed& value)
    {
        static_assert(std::is_arithmetic<Fixed>::value, "fixed-width fields are arithmetic");
        return bytes(&value, sizeof(value));
    }
    bool bytes(void* data, std::size_t size);
    // The next size bytes where they lie, null when fewer are left.
    const char* take(std::size_t size);
    bool object(const EntryClassInfo& info);

private:
    const char* m_at;
    const char* m_end;
    std::uint32_t m_nextObjectId = 0;
};

// The value of an entry by hand: write(writer, value) and
// read(reader, value), the latter false where Boost's reading would refuse
// the value or the bytes differ.
template <class V>
struct EntryValueArchive;

template <>
struct EntryValueArchive<std::int32_t> {
    static void write(EntryArchiveWriter& out, std::int32_t value) { out.fixed(value); }
    static bool read(EntryArchiveReader& in, std::int32_t& value) { return in.fixed(value); }
};

template <>
struct EntryValueArchive<boost::uuids::uuid> {
    static void write(EntryArchiveWriter& out, const boost::uuids::uuid& value)
    {
        out.bytes(value.data, sizeof(value.data));
    }
    static bool read(EntryArchiveReader& in, boost::uuids::uuid& value)
    {
        return in.bytes(value.data, sizeof(value.data));
    }
};

template <>
struct EntryValueArchive<zel::time::TimeStamp> {
    static void write(EntryArchiveWriter& out, const zel::time::TimeStamp& value);
    static bool read(EntryArchiveReader& in, zel::time::TimeStamp& value);
};

// One entry class's archive by hand.
struct EntryArchiveFormat {
    const std::type_info* type;
    const char* exportKey;
    void (*write)(const AnyPairBase& entry, EntryArchiveWriter& out);
    // The entry read from what follows its export key, null where the bytes
    // differ.
    AnyPairBase* (*read)(EntryArchiveReader& in);
};

// Answers false when the class's export key is too long for the archive.
bool addEntryArchiveFormat(const EntryArchiveFormat& format);

// Appends the archive of entry and answers true, or answers false, leaving
// out as it was, when the entry's class has no format.
bool writeEntryArchive(const AnyPairBase& entry, std::string& out);
// The entry that a whole entry archive holds, a new object the caller owns;
// null when the bytes are not exactly what writeEntryArchive writes.
AnyPairBase* readEntryArchive(const char* data, std::size_t size);

template <class Entry>
bool registerEntryArchive()
{
    using Key = typename Entry::KeyType;
    using Value = typename Entry::ValueType;
    using Pair = AnyPair<Key, Value>;
    static_assert(std::is_base_of<Pair, Entry>::value, "an entry is an AnyPair");
    static_assert(sizeof(Key) == sizeof(std::int32_t), "the key is written as a 32-bit int");
    EntryArchiveFormat format;
    format.type = &typeid(Entry);
    format.exportKey = boost::serialization::guid<Entry>();
    format.write = [](const AnyPairBase& base, EntryArchiveWriter& out) {
        const auto& entry = static_cast<const Entry&>(base);
        out.object(entryClassInfo<Entry>());
        out.object(entryClassInfo<Pair>());
        out.fixed(static_cast<std::int32_t>(entry.key));
        EntryValueArchive<Value>::write(out, entry.value);
    };
    format.read = [](EntryArchiveReader& in) -> AnyPairBase* {
        std::int32_t key = 0;
        Value value{};
        if (!in.object(entryClassInfo<Entry>()) || !in.object(entryClassInfo<Pair>()) || !in.fixed(key) ||
            !EntryValueArchive<Value>::read(in, value)) {
            return nullptr;
        }
        return new Entry(static_cast<Key>(key), value);
    };
    return addEntryArchiveFormat(format);
}

} // namespace zel::util::detail

#endif
