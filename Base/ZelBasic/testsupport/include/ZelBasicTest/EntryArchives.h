// The nested archive of one AnyMap entry as Boost writes and reads it through
// the binary archives, beside the archive by hand (AnyPairArchive.h), and the
// check that the two agree on an entry and on damaged copies of its archive.
#ifndef ZELBASICTEST_ENTRYARCHIVES_H
#define ZELBASICTEST_ENTRYARCHIVES_H

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>

#include <boost/archive/archive_exception.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/type_info_implementation.hpp>
#include <gtest/gtest.h>

#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelBasic/serialization/BinaryOutputArchive.h"
#include "ZelBasic/util/detail/AnyPairArchive.h"
#include "ZelBasicTest/ArchiveBytes.h"

namespace entryarchivetest {

using EntryPtr = boost::intrusive_ptr<zel::util::detail::AnyPairBase>;

// The archive with header of the entry as an AnyPairBase pointer, by Boost.
inline std::string boostBytes(const zel::util::detail::AnyPairBase& entry)
{
    const zel::util::detail::AnyPairBase* pointer = &entry;
    return archivetest::write([&](zel::serialization::IOutputArchive& ar) { ar << pointer; }, 0);
}

inline std::string handBytes(const zel::util::detail::AnyPairBase& entry)
{
    std::string bytes;
    EXPECT_TRUE(zel::util::detail::writeEntryArchive(entry, bytes));
    return bytes;
}

// The entry that Boost reads from an entry archive, as an AnyMap reads it;
// null where Boost refuses it.
inline EntryPtr boostRead(const std::string& bytes)
{
    std::istringstream stream(bytes);
    std::unique_ptr<zel::serialization::BinaryInputArchive> ar;
    try {
        ar = std::make_unique<zel::serialization::BinaryInputArchive>(stream, 0);
        ar->requirePointerBase(
            boost::serialization::type_info_implementation<zel::util::detail::AnyPairBase>::type::get_const_instance());
        zel::util::detail::AnyPairBase* entry = nullptr;
        static_cast<zel::serialization::IInputArchive&>(*ar) >> entry;
        return EntryPtr(entry);
    } catch (const boost::archive::archive_exception&) {
        if (ar) {
            ar->delete_created_pointers();
        }
        return nullptr;
    }
}

inline EntryPtr handRead(const std::string& bytes)
{
    return EntryPtr(zel::util::detail::readEntryArchive(bytes.data(), bytes.size()));
}

// The archive by hand is Boost's byte for byte and is read back by hand; a
// copy cut short is read by neither, and of the copies with one byte
// changed the hand reads only what Boost reads alike (the changed key or
// value), leaving the rest to Boost.
inline void expectAgreesWithBoost(const zel::util::detail::AnyPairBase& entry)
{
    const std::string archive = boostBytes(entry);
    ASSERT_EQ(archivetest::hex(archive), archivetest::hex(handBytes(entry)));
    const EntryPtr back = handRead(archive);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(archive, boostBytes(*back));

    std::string lastChanged = archive;
    lastChanged.back() = static_cast<char>(lastChanged.back() ^ 0x01);
    EXPECT_NE(nullptr, handRead(lastChanged)) << "a changed value is read by hand";

    for (std::size_t length = 0; length < archive.size(); ++length) {
        EXPECT_EQ(nullptr, handRead(archive.substr(0, length))) << "cut at " << length;
    }
    for (std::size_t at = 0; at < archive.size(); ++at) {
        for (const int flip : {0x01, 0x80}) {
            std::string changed = archive;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            const EntryPtr byHand = handRead(changed);
            if (byHand == nullptr) {
                continue;
            }
            const EntryPtr byBoost = boostRead(changed);
            ASSERT_NE(nullptr, byBoost) << "byte " << at << " changed by " << flip;
            EXPECT_EQ(boostBytes(*byBoost), boostBytes(*byHand)) << "byte " << at << " changed by " << flip;
        }
    }
}

} // namespace entryarchivetest

#endif
