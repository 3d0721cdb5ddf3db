/*
 * Keeps entries in a singly linked list and saves each as a nested binary archive inside a string.
 * Because every entry has its own bytes, load can drop one it cannot read and carry on with the
 * next. Copying clones the entries, while moving and the assignments work by swapping the head and
 * the count together.
 */
#include "ZelBasic/util/AnyMap.h"

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/type_info_implementation.hpp>

#include "ZelBasic/NoSuchElementException.h"
#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelBasic/serialization/BinaryOutputArchive.h"
#include "ZelBasic/serialization/ByteStreamBuffers.h"
#include "ZelBasic/util/detail/AnyPairArchive.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::util::AnyMap)

namespace zel::util {

namespace detail {

void throwKeyNotFound()
{
    throw zel::exception::NoSuchElementException(__FILE__, __LINE__, "Key not found.");
}

} // namespace detail

namespace {

// Flags of the nested archive of one entry: with header.
constexpr unsigned int kEntryArchiveFlags = 0;

} // namespace

AnyMap::AnyMap(const AnyMap& other)
{
    // Pushing to the front while walking from the head turns the order around: a, b, c is copied
    // as c, b, a. load does the same with the saved order.
    for (const detail::AnyPairBase* entry = other.m_head.get(); entry != nullptr; entry = entry->getNext()) {
        pushFront(entry->clone());
    }
}

AnyMap& AnyMap::operator=(const AnyMap& other)
{
    if (this != &other) {
        // The copy is complete before the swap, so a clone that throws leaves this map as it was.
        AnyMap copy(other);
        swap(copy);
    }
    return *this;
}

AnyMap::AnyMap(AnyMap&& other) noexcept : m_head(std::move(other.m_head)), m_count(other.m_count)
{
    // The head is null after the move, and the count has to agree with it.
    other.m_count = 0;
}

AnyMap& AnyMap::operator=(AnyMap&& other) noexcept
{
    // The detour through a local map keeps the contents even when a map is moved to itself.
    AnyMap moved(std::move(other));
    swap(moved);
    return *this;
}

void AnyMap::swap(AnyMap& other) noexcept
{
    m_head.swap(other.m_head);
    std::swap(m_count, other.m_count);
}

// The old head must be linked behind the entry before the head is replaced, or the rest of the
// list would be released. The entry must not be in another list, as its link is overwritten.
void AnyMap::pushFront(boost::intrusive_ptr<detail::AnyPairBase> entry)
{
    entry->m_next = std::move(m_head);
    m_head = std::move(entry);
    ++m_count;
}

void AnyMap::save(zel::serialization::IOutputArchive& ar, const unsigned int /*version*/) const
{
    const unsigned int count = m_count;
    ar << count;
    std::string entryBytes;
    // For entries without an archive by hand; made at the first.
    std::optional<zel::serialization::AppendingStringBuffer> entryBuffer;
    std::optional<std::ostream> entryStream;
    for (const detail::AnyPairBase* entry = m_head.get(); entry != nullptr; entry = entry->getNext()) {
        entryBytes.clear();
        if (!detail::writeEntryArchive(*entry, entryBytes)) {
            if (!entryStream) {
                entryStream.emplace(&entryBuffer.emplace(entryBytes));
            }
            // A new archive for each entry restarts header and ids, so the entry can be read
            // alone. It ends with this block, and its destructor syncs the buffer before
            // entryBytes is written out.
            zel::serialization::BinaryOutputArchive entryArchive(*entryStream, kEntryArchiveFlags);
            static_cast<zel::serialization::IOutputArchive&>(entryArchive) << entry;
        }
        ar << entryBytes;
    }
}

void AnyMap::load(zel::serialization::IInputArchive& ar, const unsigned int /*version*/)
{
    // Entries gather here and are swapped in at the end, so an error from the outer archive leaves
    // this map unchanged.
    AnyMap loaded;
    unsigned int count = 0;
    ar >> count;
    std::string entryBytes;
    std::optional<zel::serialization::ReadingBuffer> entryBuffer;
    std::optional<std::istream> entryStream;
    for (unsigned int i = 0; i < count; ++i) {
        ar >> entryBytes;
        if (detail::AnyPairBase* entry = detail::readEntryArchive(entryBytes.data(), entryBytes.size())) {
            loaded.pushFront(boost::intrusive_ptr<detail::AnyPairBase>(entry));
            continue;
        }
        if (!entryStream) {
            entryStream.emplace(&entryBuffer.emplace());
        }
        entryBuffer->assign(entryBytes.data(), entryBytes.size());
        // Declared outside the try so that the handler can reach it; it is still null if the
        // header was refused.
        std::unique_ptr<zel::serialization::BinaryInputArchive> entryArchive;
        try {
            entryArchive = std::make_unique<zel::serialization::BinaryInputArchive>(*entryStream, kEntryArchiveFlags);
            // An entry is an AnyPair and nothing else (never another map): a
            // class of another hierarchy is refused before its data are read.
            entryArchive->requirePointerBase(
                boost::serialization::type_info_implementation<detail::AnyPairBase>::type::get_const_instance());
            detail::AnyPairBase* entry = nullptr;
            static_cast<zel::serialization::IInputArchive&>(*entryArchive) >> entry;
            if (entry != nullptr) {
                loaded.pushFront(boost::intrusive_ptr<detail::AnyPairBase>(entry));
            }
        } catch (const boost::archive::archive_exception&) {
            // What the archive created for a refused entry is still held by
            // it.
            if (entryArchive) {
                entryArchive->delete_created_pointers();
            }
        }
    }
    // The count is that of the entries kept, which may be lower than the one saved.
    swap(loaded);
}

} // namespace zel::util
