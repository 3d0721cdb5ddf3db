// ZelMapRL, a ZelMap with the reverse look-up of a key by its
// value. Created empty with capacity 0; it gets its capacity with reserve.
#ifndef ZELBASIC_ZELMAPRL_H
#define ZELBASIC_ZELMAPRL_H

#include "ZelBasic/ZelMap.h"

template <class K, class V>
class ZelMapRL : public ZelMap<K, V> {
public:
    ZelMapRL() : ZelMap<K, V>(0) {}
    explicit ZelMapRL(long capacity) : ZelMap<K, V>(capacity) {}
    ~ZelMapRL() override {}

    // Walks the entries in key order; the key of the first entry whose value
    // equals the given one.
    bool findKey(const V& value, K& key) const
    {
        for (long i = 0; i < this->m_count; ++i) {
            if (this->m_items[this->m_index[i].slot] == value) {
                key = this->m_index[i].key;
                return true;
            }
        }
        return false;
    }
};

#endif
