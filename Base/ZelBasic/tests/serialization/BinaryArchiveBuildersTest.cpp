// Archive builders and the export-key type lookup.
#include <sstream>
#include <string>

#include <boost/archive/archive_exception.hpp>
#include <gtest/gtest.h>

#include "ZelBasicTest/ArchiveBytes.h"
#include "PolymorphicTestClasses.h"
#include "ZelBasic/NoSuchElementException.h"
#include "ZelBasic/serialization/BinaryInputArchiveBuilder.h"
#include "ZelBasic/serialization/BinaryOutputArchiveBuilder.h"
#include "ZelBasic/serialization/SerializationUtils.h"

using zel::serialization::BinaryInputArchiveBuilder;
using zel::serialization::BinaryOutputArchiveBuilder;

TEST(BinaryArchiveBuilders, BuildArchivesWithTheBuildersFlags)
{
    BinaryOutputArchiveBuilder outputBuilder;
    EXPECT_EQ(0u, outputBuilder.getFlags());
    std::ostringstream withHeader;
    // The returned archive is dropped at the end of this statement with no value written, so the
    // stream holds the header alone.
    outputBuilder.build(withHeader);
    EXPECT_EQ(archivetest::header(), withHeader.str());

    outputBuilder.setFlags(3);
    std::ostringstream packet;
    {
        // The archive ends with this scope, before packet is read, so bytes that reach the stream
        // only on destruction are compared too.
        auto ar = outputBuilder.build(packet);
        EXPECT_EQ(3u, ar->get_flags());
        *ar << std::int32_t(-2);
    }
    // Flags 3 include the no-header bit 1, so only the value remains: -2 in two's complement, low
    // byte first.
    EXPECT_EQ(archivetest::bytes({0xFE, 0xFF, 0xFF, 0xFF}), packet.str());

    BinaryInputArchiveBuilder inputBuilder;
    inputBuilder.setFlags(3);
    std::istringstream in(packet.str());
    auto ar = inputBuilder.build(in);
    std::int32_t value = 0;
    *ar >> value;
    EXPECT_EQ(-2, value);

    inputBuilder.setFlags(0);
    std::istringstream noHeader(packet.str());
    // These are the same four bytes without a header: with flags 0 build itself throws, before any
    // value is asked for.
    EXPECT_THROW(inputBuilder.build(noHeader), boost::archive::archive_exception);
}

TEST(SerializationUtils, LooksUpTheTypeExportedUnderAKey)
{
    EXPECT_EQ(typeid(archivetest::Circle), zel::serialization::SerializationUtils::lookupTypeInfo("test.Shape.Circle"));
    try {
        zel::serialization::SerializationUtils::lookupTypeInfo("no.such.key");
        FAIL() << "no exception";
    } catch (const zel::exception::NoSuchElementException& e) {
        EXPECT_EQ("Unable to lookup typeinfo from key: no.such.key", e.getText());
        // The comparison is exact, so file name, number, text and final full stop all have to stay
        // as they are.
        EXPECT_STREQ("SerializationUtils.cpp(43): Unable to lookup typeinfo from key: no.such.key.", e.what());
    }
}
