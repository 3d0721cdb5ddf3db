// Entry classes of the AnyMap tests, exported like the event metadata
// entries: an int, a text and a uuid entry, and one entry class that is
// deliberately not exported. The int and uuid entries have archives by hand,
// the text entry only Boost's.
#ifndef ZELBASIC_TESTS_SERIALIZATION_ANYMAPTESTENTRIES_H
#define ZELBASIC_TESTS_SERIALIZATION_ANYMAPTESTENTRIES_H

#include <cstdint>
#include <string>

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/string.hpp>
#include <boost/uuid/uuid.hpp>

#include "ZelBasic/util/detail/AnyPair.h"

namespace anymaptest {

enum TestKey : std::int32_t { FirstKey = 0, SecondKey = 1, ThirdKey = 2 };

template <class V, int Tag>
class Entry : public zel::util::detail::AnyPair<TestKey, V> {
public:
    using Base = zel::util::detail::AnyPair<TestKey, V>;
    Entry() = default;
    Entry(TestKey key, const V& value) : Base(key, value) {}

    boost::intrusive_ptr<zel::util::detail::AnyPairBase> clone() const override
    {
        return new Entry(this->key, this->value);
    }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<Base>(*this);
    }
};

using IntEntry = Entry<std::int32_t, 0>;
using TextEntry = Entry<std::string, 1>;
using GuidEntry = Entry<boost::uuids::uuid, 2>;
using UnexportedEntry = Entry<std::int32_t, 3>;

} // namespace anymaptest

BOOST_CLASS_EXPORT_KEY2(anymaptest::IntEntry, "test.IntEntry")
BOOST_CLASS_EXPORT_KEY2(anymaptest::TextEntry, "test.TextEntry")
BOOST_CLASS_EXPORT_KEY2(anymaptest::GuidEntry, "test.GuidEntry")

#endif
