// AnyMap: a small map of typed key/value entries whose value types are open
// (the metadata of events). Entries are AnyPair objects chained most recently
// added first; there is at most one entry per (entry class, key). Not locked:
// one thread builds or reads a map at a time; entries themselves are shared
// between maps by an atomic count.
//
// Serialized form: the count as an unsigned int, then per entry, from the
// first, one string holding a complete binary archive with header (flags 0)
// of the entry as a polymorphic AnyPairBase pointer. On loading, an entry
// whose nested archive cannot be read (a class this program does not export,
// a damaged archive) is skipped; the loaded map holds the rest in the
// reverse of the written order. Entry classes with an archive by hand
// (AnyPairArchive.h) write and read their nested archives without Boost.
#ifndef ZELBASIC_UTIL_ANYMAP_H
#define ZELBASIC_UTIL_ANYMAP_H

#include <cstdint>
#include <typeinfo>

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelBasic/util/detail/AnyPairBase.h"

namespace zel::util {

namespace detail {
// Throws zel::exception::NoSuchElementException "Key not found.".
[[noreturn]] void throwKeyNotFound();
} // namespace detail

class AnyMap {
public:
    AnyMap() = default;
    // Holds a clone of every entry of other, in the reverse order.
    AnyMap(const AnyMap& other);
    AnyMap& operator=(const AnyMap& other);
    AnyMap(AnyMap&& other) noexcept;
    AnyMap& operator=(AnyMap&& other) noexcept;
    ~AnyMap() = default;

    // E: the entry class; an entry matches when its dynamic class is exactly
    // E and its key equals key.
    template <class E>
    bool contains(const typename E::KeyType& key) const
    {
        return find<E>(key) != nullptr;
    }

    // Throws NoSuchElementException "Key not found." when no entry matches.
    template <class E>
    typename E::ValueType& get(const typename E::KeyType& key)
    {
        E* entry = find<E>(key);
        if (entry == nullptr) {
            detail::throwKeyNotFound();
        }
        return entry->value;
    }

    template <class E>
    const typename E::ValueType& get(const typename E::KeyType& key) const
    {
        return const_cast<AnyMap&>(*this).get<E>(key);
    }

    // Overwrites the value of the matching entry in place, or puts a new
    // E(key, value) in front.
    template <class E>
    void set(const typename E::KeyType& key, const typename E::ValueType& value)
    {
        if (E* entry = find<E>(key)) {
            entry->value = value;
        } else {
            pushFront(boost::intrusive_ptr<detail::AnyPairBase>(new E(key, value)));
        }
    }

    std::uint32_t getCount() const { return m_count; }
    // The first entry (the most recently added), null when empty; walk on
    // with getNext().
    const detail::AnyPairBase* getHead() const { return m_head.get(); }

    void save(zel::serialization::IOutputArchive& ar, const unsigned int version) const;
    // Replaces the content of the map.
    void load(zel::serialization::IInputArchive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    template <class E>
    E* find(const typename E::KeyType& key) const
    {
        for (detail::AnyPairBase* entry = m_head.get(); entry != nullptr; entry = entry->m_next.get()) {
            if (typeid(*entry) == typeid(E) && static_cast<E*>(entry)->key == key) {
                return static_cast<E*>(entry);
            }
        }
        return nullptr;
    }

    void pushFront(boost::intrusive_ptr<detail::AnyPairBase> entry);
    void swap(AnyMap& other) noexcept;

    boost::intrusive_ptr<detail::AnyPairBase> m_head;
    std::uint32_t m_count = 0;
};

} // namespace zel::util

BOOST_CLASS_EXPORT_KEY2(zel::util::AnyMap, "zel::util::AnyMap")

#endif
