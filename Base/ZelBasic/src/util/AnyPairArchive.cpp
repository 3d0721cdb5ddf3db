/*
 * Packs one map entry into a binary archive and builds an entry back from such bytes. An archive
 * holds a fixed header, a class id, the length and text of the export key, then the entry's own
 * data. Formats added through addEntryArchiveFormat sit in one shared table: writing looks up the
 * entry's type, reading the key found in the data. A class must therefore be registered before its
 * entries can be written or read.
 */
#include "ZelBasic/util/detail/AnyPairArchive.h"

#include <mutex>
#include <vector>

#include "ZelBasic/serialization/BinaryArchiveFormat.h"

namespace zel::util::detail {

namespace binaryformat = zel::serialization::binaryformat;

namespace {

// The class id of the entry class: the first class of its archive.
constexpr std::int16_t kEntryClassId = 0;

// Registered at static initialisation, looked up by every thread that packs
// or reads a map.
class EntryArchiveFormats {
public:
    void add(const EntryArchiveFormat& format)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_formats.push_back(format);
    }

    // Copies the format out under the lock, so the caller can use it after another thread has
    // added more and the vector has moved its elements. If two formats share a type, the first one
    // added wins.
    bool findByType(const std::type_info& type, EntryArchiveFormat& found) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const EntryArchiveFormat& format : m_formats) {
            if (*format.type == type) {
                found = format;
                return true;
            }
        }
        return false;
    }

    bool findByKey(const char* key, std::size_t length, EntryArchiveFormat& found) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const EntryArchiveFormat& format : m_formats) {
            // The key points into the archive and has no terminating zero, so the lengths are
            // compared before the bytes.
            if (std::strlen(format.exportKey) == length && std::memcmp(format.exportKey, key, length) == 0) {
                found = format;
                return true;
            }
        }
        return false;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<EntryArchiveFormat> m_formats;
};

EntryArchiveFormats& formats()
{
    // Built on first use, so a registration during static initialisation elsewhere finds the table
    // ready whatever the order.
    static EntryArchiveFormats instance;
    return instance;
}

} // namespace

void EntryArchiveWriter::object(const EntryClassInfo& info)
{
    if (info.classInfo) {
        fixed(static_cast<std::uint8_t>(info.tracked ? 1 : 0));
        fixed(info.version);
    }
    if (info.tracked) {
        fixed(m_nextObjectId++);
    }
}

bool EntryArchiveReader::bytes(void* data, std::size_t size)
{
    const char* at = take(size);
    if (at == nullptr) {
        return false;
    }
    std::memcpy(data, at, size);
    return true;
}

// Hands out the next bytes in place; the pointer is good only as long as the archive data. When
// too few are left the position stays.
const char* EntryArchiveReader::take(std::size_t size)
{
    // Compared with the bytes left, because moving m_at first could overflow on a huge size, such
    // as a key length of 0xFFFFFFFF.
    if (static_cast<std::size_t>(m_end - m_at) < size) {
        return nullptr;
    }
    const char* at = m_at;
    m_at += size;
    return at;
}

// Mirrors EntryArchiveWriter::object: a tracked class with class info must show tracking byte 1,
// its version and the next object id. Ids count up on both sides, so objects must be read in the
// order they were written.
bool EntryArchiveReader::object(const EntryClassInfo& info)
{
    if (info.classInfo) {
        std::uint8_t tracking = 0;
        std::uint32_t version = 0;
        if (!fixed(tracking) || tracking != (info.tracked ? 1 : 0) || !fixed(version) || version != info.version) {
            return false;
        }
    }
    if (info.tracked) {
        std::uint32_t objectId = 0;
        if (!fixed(objectId) || objectId != m_nextObjectId++) {
            return false;
        }
    }
    return true;
}

void EntryValueArchive<zel::time::TimeStamp>::write(EntryArchiveWriter& out, const zel::time::TimeStamp& value)
{
    out.object(entryClassInfo<zel::time::TimeStamp>());
    out.fixed(value.getTicks());
    out.fixed(value.getTicksPerSecond());
    out.fixed(value.getBase());
}

bool EntryValueArchive<zel::time::TimeStamp>::read(EntryArchiveReader& in, zel::time::TimeStamp& value)
{
    std::uint64_t ticks = 0;
    std::uint32_t ticksPerSecond = 0;
    std::int32_t base = 0;
    // A rate of 0 is Boost's to refuse.
    if (!in.object(entryClassInfo<zel::time::TimeStamp>()) || !in.fixed(ticks) || !in.fixed(ticksPerSecond) ||
        !in.fixed(base) || ticksPerSecond == 0) {
        return false;
    }
    value = zel::time::TimeStamp(ticks, ticksPerSecond, base);
    return true;
}

// The table keeps the exportKey pointer, not the text, so the string must live as long as the
// table.
bool addEntryArchiveFormat(const EntryArchiveFormat& format)
{
    if (format.exportKey == nullptr || std::strlen(format.exportKey) > binaryformat::kMaxClassNameLength) {
        return false;
    }
    formats().add(format);
    return true;
}

bool writeEntryArchive(const AnyPairBase& entry, std::string& out)
{
    EntryArchiveFormat format{};
    // The lookup uses the entry's real class, not AnyPairBase; an unregistered class leaves out
    // untouched.
    if (!formats().findByType(typeid(entry), format)) {
        return false;
    }
    EntryArchiveWriter writer(out);
    writer.bytes(binaryformat::kHeader.data(), binaryformat::kHeader.size());
    writer.fixed(kEntryClassId);
    const std::size_t keyLength = std::strlen(format.exportKey);
    writer.fixed(static_cast<std::uint32_t>(keyLength));
    writer.bytes(format.exportKey, keyLength);
    format.write(entry, writer);
    return true;
}

AnyPairBase* readEntryArchive(const char* data, std::size_t size)
{
    EntryArchiveReader reader(data, size);
    const char* header = reader.take(binaryformat::kHeader.size());
    std::int16_t classId = -1;
    std::uint32_t keyLength = 0;
    if (header == nullptr || std::memcmp(header, binaryformat::kHeader.data(), binaryformat::kHeader.size()) != 0 ||
        !reader.fixed(classId) || classId != kEntryClassId || !reader.fixed(keyLength)) {
        return nullptr;
    }
    const char* key = reader.take(keyLength);
    EntryArchiveFormat format{};
    if (key == nullptr || !formats().findByKey(key, keyLength, format)) {
        return nullptr;
    }
    return format.read(reader);
}

} // namespace zel::util::detail
