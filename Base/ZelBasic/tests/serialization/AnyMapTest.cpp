// AnyMap: typed entries, copies, and the serialized form with one nested
// archive per entry, of which unreadable ones are skipped; the entry archives
// by hand against Boost's.
#include <cstdint>
#include <string>
#include <vector>

#include <boost/archive/archive_exception.hpp>
#include <gtest/gtest.h>

#include "AnyMapTestEntries.h"
#include "ZelBasic/NoSuchElementException.h"
#include "ZelBasic/util/AnyMap.h"
#include "ZelBasicTest/ArchiveBytes.h"
#include "ZelBasicTest/EntryArchives.h"
#include "ZelBasicTest/ThrownFailure.h"

using anymaptest::FirstKey;
using anymaptest::GuidEntry;
using anymaptest::IntEntry;
using anymaptest::SecondKey;
using anymaptest::TextEntry;
using archivetest::bytes;
using archivetest::header;
using archivetest::read;
using archivetest::write;
using zel::serialization::IInputArchive;
using zel::serialization::IOutputArchive;
using zel::util::AnyMap;

namespace {

std::string saved(const AnyMap& map)
{
    return write([&](IOutputArchive& ar) { map.save(ar, 0); });
}

AnyMap loaded(const std::string& data)
{
    AnyMap map;
    read(data, [&](IInputArchive& ar) { map.load(ar, 0); });
    return map;
}

std::vector<std::int32_t> intKeys(const AnyMap& map)
{
    std::vector<std::int32_t> keys;
    for (auto* entry = map.getHead(); entry != nullptr; entry = entry->getNext()) {
        keys.push_back(dynamic_cast<const zel::util::detail::AnyPair<anymaptest::TestKey, std::int32_t>&>(*entry).key);
    }
    return keys;
}

std::string lengthOf(const std::string& s)
{
    return bytes({static_cast<int>(s.size() & 0xFF), static_cast<int>(s.size() >> 8), 0, 0});
}

// The nested archive of an IntEntry: header; class id 0, export key,
// tracking 1, version 0, object id 0; the AnyPair base part (untracked,
// version 0); key and value.
std::string intEntryArchive(int key, int value, const std::string& exportKey = "test.IntEntry")
{
    return header() + bytes({0, 0}) + lengthOf(exportKey) + exportKey + bytes({1, 0, 0, 0, 0, 0, 0, 0, 0})
           + bytes({0, 0, 0, 0, 0}) + bytes({key, 0, 0, 0, value, 0, 0, 0});
}

} // namespace

TEST(AnyMap, SetOverwritesTheEntryOfTheSameClassAndKey)
{
    AnyMap map;
    map.set<IntEntry>(FirstKey, 1);
    map.set<IntEntry>(FirstKey, 2);
    EXPECT_EQ(1u, map.getCount());
    EXPECT_EQ(2, map.get<IntEntry>(FirstKey));

    map.set<TextEntry>(FirstKey, "text");
    EXPECT_EQ(2u, map.getCount());
    EXPECT_TRUE(map.contains<IntEntry>(FirstKey));
    EXPECT_TRUE(map.contains<TextEntry>(FirstKey));
    EXPECT_FALSE(map.contains<TextEntry>(SecondKey));
    EXPECT_FALSE(map.contains<anymaptest::UnexportedEntry>(FirstKey));
    EXPECT_EQ("text", map.get<TextEntry>(FirstKey));
}

TEST(AnyMap, GetOfMissingKeyThrows)
{
    AnyMap map;
    const std::string text =
        failuretest::thrownText<zel::exception::NoSuchElementException>([&] { map.get<IntEntry>(FirstKey); });
    EXPECT_NE(std::string::npos, text.find("Key not found.")) << text;
    map.set<TextEntry>(FirstKey, "other class");
    EXPECT_THROW(map.get<IntEntry>(FirstKey), zel::exception::NoSuchElementException);
    EXPECT_EQ(1u, map.getCount());
}

TEST(AnyMap, CopyHoldsClonesInReverseOrder)
{
    AnyMap map;
    map.set<IntEntry>(SecondKey, 20);
    map.set<IntEntry>(FirstKey, 10);
    const AnyMap copy(map);
    EXPECT_EQ((std::vector<std::int32_t>{0, 1}), intKeys(map));
    EXPECT_EQ((std::vector<std::int32_t>{1, 0}), intKeys(copy));
    EXPECT_NE(map.getHead(), copy.getHead()->getNext());

    AnyMap assigned;
    assigned.set<TextEntry>(FirstKey, "replaced");
    assigned = map;
    map.set<IntEntry>(FirstKey, 11);
    EXPECT_EQ(10, assigned.get<IntEntry>(FirstKey));
    EXPECT_EQ(2u, assigned.getCount());
    EXPECT_FALSE(assigned.contains<TextEntry>(FirstKey));
}

TEST(AnyMap, SavesCountThenOneNestedArchivePerEntry)
{
    EXPECT_EQ(bytes({0, 0, 0, 0}), saved(AnyMap()));

    AnyMap map;
    map.set<IntEntry>(FirstKey, 7);
    const std::string entry = intEntryArchive(0, 7);
    EXPECT_EQ(bytes({1, 0, 0, 0}) + lengthOf(entry) + entry, saved(map));
}

TEST(AnyMap, RoundTripReversesOrderAndKeepsValues)
{
    boost::uuids::uuid guid;
    for (std::size_t i = 0; i < guid.size(); ++i) {
        guid.data[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    AnyMap map;
    map.set<IntEntry>(FirstKey, -5);
    map.set<IntEntry>(SecondKey, 6);
    map.set<TextEntry>(FirstKey, "label");
    map.set<GuidEntry>(anymaptest::ThirdKey, guid);
    const std::string data = saved(map);
    EXPECT_NE(std::string::npos, data.find(std::string(reinterpret_cast<const char*>(guid.data), 16)));

    const AnyMap once = loaded(data);
    EXPECT_EQ(4u, once.getCount());
    EXPECT_EQ(-5, once.get<IntEntry>(FirstKey));
    EXPECT_EQ(6, once.get<IntEntry>(SecondKey));
    EXPECT_EQ("label", once.get<TextEntry>(FirstKey));
    EXPECT_EQ(guid, once.get<GuidEntry>(anymaptest::ThirdKey));

    AnyMap ints;
    ints.set<IntEntry>(FirstKey, 1);
    ints.set<IntEntry>(SecondKey, 2);
    EXPECT_EQ((std::vector<std::int32_t>{1, 0}), intKeys(ints));
    EXPECT_EQ((std::vector<std::int32_t>{0, 1}), intKeys(loaded(saved(ints))));
    EXPECT_EQ((std::vector<std::int32_t>{1, 0}), intKeys(loaded(saved(loaded(saved(ints))))));
}

TEST(AnyMap, EntryArchivesByHandAreBoosts)
{
    boost::uuids::uuid guid;
    for (std::size_t i = 0; i < guid.size(); ++i) {
        guid.data[i] = static_cast<std::uint8_t>(0x30 + i);
    }
    entryarchivetest::expectAgreesWithBoost(IntEntry(SecondKey, -3));
    entryarchivetest::expectAgreesWithBoost(GuidEntry(anymaptest::ThirdKey, guid));

    // A class without an archive by hand is Boost's alone.
    const TextEntry text(FirstKey, "text");
    std::string out = "kept";
    EXPECT_FALSE(zel::util::detail::writeEntryArchive(text, out));
    EXPECT_EQ("kept", out);
    EXPECT_EQ(nullptr, entryarchivetest::handRead(entryarchivetest::boostBytes(text)));
}

TEST(AnyMap, TravelsAsAMemberObjectOfAnArchive)
{
    AnyMap map;
    map.set<TextEntry>(SecondKey, "member");
    AnyMap other;
    other.set<TextEntry>(SecondKey, "other");
    const std::string data = write([&](IOutputArchive& ar) { ar << map << other; }, 0);

    AnyMap first;
    AnyMap second;
    first.set<IntEntry>(FirstKey, 1);
    read(data, [&](IInputArchive& ar) { ar >> first >> second; }, 0);
    EXPECT_EQ(1u, first.getCount());
    EXPECT_FALSE(first.contains<IntEntry>(FirstKey));
    EXPECT_EQ("member", first.get<TextEntry>(SecondKey));
    EXPECT_EQ("other", second.get<TextEntry>(SecondKey));
}

TEST(AnyMap, UnreadableEntriesAreSkippedAndTheRestLoads)
{
    const std::string good = intEntryArchive(1, 9);
    const std::string unknownClass = intEntryArchive(0, 3, "test.XxxEntry");
    std::string badHeader = intEntryArchive(0, 4);
    badHeader[31] = 4;
    const std::string truncated = intEntryArchive(2, 5).substr(0, 50);
    const std::string otherHierarchy = intEntryArchive(2, 5, "zel::util::AnyMap");
    std::string data = bytes({6, 0, 0, 0});
    for (const std::string* entry : std::initializer_list<const std::string*>{&unknownClass, &good, &badHeader, &truncated, &otherHierarchy}) {
        data += lengthOf(*entry) + *entry;
    }
    // and an empty string, which is no archive at all
    data += lengthOf(std::string());

    const AnyMap map = loaded(data);
    EXPECT_EQ(1u, map.getCount());
    EXPECT_EQ(9, map.get<IntEntry>(SecondKey));
}

TEST(AnyMap, AnEntryCutShortDoesNotSpoilTheEntryAfterIt)
{
    const std::string truncated = intEntryArchive(0, 5).substr(0, 50);
    const std::string good = intEntryArchive(1, 9);
    const std::string data = bytes({2, 0, 0, 0}) + lengthOf(truncated) + truncated + lengthOf(good) + good;

    const AnyMap map = loaded(data);
    EXPECT_EQ(1u, map.getCount());
    EXPECT_EQ(9, map.get<IntEntry>(SecondKey));
}

TEST(AnyMap, ShortOuterArchiveIsAnErrorOfTheWholeLoad)
{
    const std::string entry = intEntryArchive(0, 1);
    const std::string data = bytes({2, 0, 0, 0}) + lengthOf(entry) + entry;
    EXPECT_THROW(loaded(data), boost::archive::archive_exception);
    EXPECT_THROW(loaded(bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F})), boost::archive::archive_exception);
}

TEST(AnyMap, EntryOfUnexportedClassFailsTheWholeSave)
{
    AnyMap map;
    map.set<IntEntry>(FirstKey, 1);
    map.set<anymaptest::UnexportedEntry>(SecondKey, 2);
    EXPECT_EQ(boost::archive::archive_exception::unregistered_class,
              archivetest::archiveFailure([&] { saved(map); }).code);
}

TEST(AnyMap, EntryOfAnotherClassIsRefusedBeforeItsDataAreRead)
{
    // An entry that names the map class itself, holding one entry that names
    // the map again, so deep that reading it level by level would exhaust
    // the stack long before its end. Built from the inside out, each level's
    // prefix carrying the length of everything after it.
    const std::string key = "zel::util::AnyMap";
    const std::string core = intEntryArchive(0, 7);
    std::vector<std::string> prefixes;
    std::size_t after = core.size();
    for (int level = 0; level < 50000; ++level) {
        const std::uint32_t n = static_cast<std::uint32_t>(after);
        std::string prefix = header() + bytes({0, 0}) + lengthOf(key) + key + bytes({1, 0, 0, 0, 0, 0, 0, 0, 0})
                             + bytes({1, 0, 0, 0})
                             + bytes({static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF),
                                      static_cast<int>((n >> 16) & 0xFF), static_cast<int>(n >> 24)});
        after += prefix.size();
        prefixes.push_back(std::move(prefix));
    }
    std::string data = bytes({2, 0, 0, 0});
    std::string nested;
    nested.reserve(after);
    for (auto it = prefixes.rbegin(); it != prefixes.rend(); ++it) {
        nested += *it;
    }
    nested += core;
    // The outer map's first entry: the nested maps (its length word first);
    // its second a good entry.
    const std::uint32_t n = static_cast<std::uint32_t>(nested.size());
    data += bytes({static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>((n >> 16) & 0xFF),
                   static_cast<int>(n >> 24)})
            + nested;
    const std::string good = intEntryArchive(1, 9);
    data += lengthOf(good) + good;

    const AnyMap map = loaded(data);
    EXPECT_EQ(1u, map.getCount());
    EXPECT_EQ(9, map.get<IntEntry>(SecondKey));
}
