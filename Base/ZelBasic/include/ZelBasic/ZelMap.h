// ZelMap, a fixed-capacity map kept sorted by key.
//
// The value array is the ZelVector base (its size always equals the
// capacity); the key index holds (key, slot) pairs sorted by ascending key,
// where slot = the order of first insertion. A refused access (no capacity,
// full) is a failed check (source file ZelMap.h) answered with the map's
// dummy value. Entries are never removed singly; reserve empties the map.
// Keys need operator<; equality is !(a < b) && !(b < a).
#ifndef ZELBASIC_ZELMAP_H
#define ZELBASIC_ZELMAP_H

#include <cstdint>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelVector.h"

template <class K, class V>
class ZelMap : public ZelVector<V> {
public:
    struct Entry {
        K key;
        std::int32_t slot;
        Entry() : key(), slot(0) {}
    };

    explicit ZelMap(long capacity = 0)
        : ZelVector<V>(capacity), m_dummyValue(), m_index(nullptr), m_count(0)
    {
        if (capacity > 0) {
            m_index = new Entry[capacity]();
        }
    }

    ZelMap(const ZelMap& other)
        : ZelVector<V>(other), m_dummyValue(other.m_dummyValue), m_index(nullptr), m_count(other.m_count)
    {
        long capacity = this->m_size;
        if (capacity > 0) {
            m_index = new Entry[capacity]();
            for (long i = 0; i < m_count; ++i) {
                m_index[i] = other.m_index[i];
            }
        }
    }

    ZelMap& operator=(const ZelMap& other)
    {
        if (this != &other) {
            reserve(other.getCapacity());
            ZelVector<V>::operator=(other);
            m_dummyValue = other.m_dummyValue;
            for (long i = 0; i < other.m_count; ++i) {
                m_index[i] = other.m_index[i];
            }
            m_count = other.m_count;
        }
        return *this;
    }

    ~ZelMap() override
    {
        delete[] m_index;
        m_index = nullptr;
    }

    // Find-or-insert.
    V& operator[](const K& key) { return findOrInsert(key, 124, 140, nullptr); }

    // Find-or-insert, then assign; a refused insertion stores nothing.
    void insert(const K& key, const V& value)
    {
        bool ok = false;
        V& slot = findOrInsert(key, 175, 191, &ok);
        if (ok) {
            slot = value;
        }
    }

    bool find(const K& key, V& out) const
    {
        long position = 0;
        if (!findIndex(key, position)) {
            return false;
        }
        out = this->m_items[m_index[position].slot];
        return true;
    }

    // A pointer to the value of a key, null when absent.
    V* findValue(const K& key)
    {
        long position = 0;
        return findIndex(key, position) ? &this->m_items[m_index[position].slot] : nullptr;
    }
    const V* findValue(const K& key) const
    {
        long position = 0;
        return findIndex(key, position) ? &this->m_items[m_index[position].slot] : nullptr;
    }

    bool contains(const K& key) const
    {
        long position = 0;
        return findIndex(key, position);
    }

    // Binary search in the key index; writes the index position of the key.
    bool findIndex(const K& key, long& position) const
    {
        long lo = 0;
        long hi = static_cast<long>(m_count) - 1;
        while (lo <= hi) {
            long mid = (lo + hi) / 2;
            const K& k = m_index[mid].key;
            if (k < key) {
                lo = mid + 1;
            } else if (key < k) {
                hi = mid - 1;
            } else {
                position = mid;
                return true;
            }
        }
        return false;
    }

    // When the capacity grows beyond the allocated arrays, both are
    // reallocated (old contents not kept); within them (after an assignment
    // from a smaller map) the size grows back. The capacity never shrinks; the
    // map is emptied in every case.
    void reserve(long capacity)
    {
        if (capacity > this->m_capacity) {
            ZelVector<V>::setSize(capacity);
            delete[] m_index;
            m_index = new Entry[capacity]();
        } else if (capacity > this->m_size) {
            ZelVector<V>::setSize(capacity);
        }
        m_count = 0;
    }

    long getCount() const { return m_count; }
    long getCapacity() const { return this->m_size; }

    // Entries in key order, i in 0..getCount()-1 (unchecked).
    const K& getKeyAt(long i) const { return m_index[i].key; }
    V& getValueAt(long i) { return this->m_items[m_index[i].slot]; }
    const V& getValueAt(long i) const { return this->m_items[m_index[i].slot]; }
    long getSlotAt(long i) const { return m_index[i].slot; }

    V& getDummyValue() { return m_dummyValue; }

protected:
    V& findOrInsert(const K& key, int lineNoCapacity, int lineFull, bool* ok)
    {
        if (this->m_size <= 0 || m_index == nullptr) {
            DebugInfo::reportAssert("ZelMap.h", lineNoCapacity);
            return m_dummyValue;
        }
        long position = 0;
        if (findIndex(key, position)) {
            if (ok != nullptr) {
                *ok = true;
            }
            return this->m_items[m_index[position].slot];
        }
        if (m_count >= this->m_size) {
            DebugInfo::reportAssert("ZelMap.h", lineFull);
            return m_dummyValue;
        }
        long at = m_count;
        m_index[at].key = key;
        m_index[at].slot = m_count;
        ++m_count;
        while (at > 0 && m_index[at].key < m_index[at - 1].key) {
            Entry tmp = m_index[at];
            m_index[at] = m_index[at - 1];
            m_index[at - 1] = tmp;
            --at;
        }
        if (ok != nullptr) {
            *ok = true;
        }
        return this->m_items[m_index[at].slot];
    }

    V m_dummyValue;
    Entry* m_index;
    std::int32_t m_count;
};

#endif
