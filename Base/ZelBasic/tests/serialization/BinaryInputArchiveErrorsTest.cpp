// Malformed input to the binary input archive: every case is an archive
// exception with a clear code, never a crash, a huge allocation or a leak.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/vector.hpp>
#include <gtest/gtest.h>

#include "ArchiveTestSupport.h"
#include "PolymorphicTestClasses.h"

using archivetest::bytes;
using archivetest::header;
using archivetest::read;
using archivetest::Shape;
using archivetest::write;
using boost::archive::archive_exception;
using zel::serialization::IInputArchive;
using zel::serialization::IOutputArchive;

namespace {

template <class Reader>
archive_exception readFailure(const std::string& data, Reader reader, unsigned int flags = archivetest::kNoHeader)
{
    try {
        read(data, reader, flags);
    } catch (const archive_exception& e) {
        return e;
    }
    ADD_FAILURE() << "no archive exception";
    return archive_exception(archive_exception::no_exception);
}

std::string headerWith(std::size_t offset, int byte)
{
    std::string h = header();
    h[offset] = static_cast<char>(byte);
    return h;
}

void loadShape(IInputArchive& ar)
{
    Shape* p = nullptr;
    ar >> p;
    delete p;
}

std::string classEntry(int classId, const std::string& key)
{
    return bytes({classId, 0, static_cast<int>(key.size()), 0, 0, 0}) + key;
}

} // namespace

TEST(BinaryInputArchiveErrors, BadHeaderNamesWhatIsWrong)
{
    struct Case {
        std::string data;
        archive_exception::exception_code code;
        const char* text;
    };
    const Case cases[] = {
        {headerWith(0, 21), archive_exception::invalid_signature, "invalid signature"},
        {headerWith(4, 'S'), archive_exception::invalid_signature, "invalid signature"},
        {headerWith(26, 11), archive_exception::unsupported_version, "unsupported version"},
        {headerWith(28, 8), archive_exception::incompatible_native_format, "size of int"},
        {headerWith(29, 8), archive_exception::incompatible_native_format, "size of long"},
        {headerWith(30, 8), archive_exception::incompatible_native_format, "size of float"},
        {headerWith(31, 4), archive_exception::incompatible_native_format, "size of double"},
        {headerWith(32, 2), archive_exception::incompatible_native_format, "endian setting"},
        {header().substr(0, 30), archive_exception::input_stream_error, "input stream error"},
        {"", archive_exception::input_stream_error, "input stream error"},
    };
    for (const Case& c : cases) {
        std::istringstream stream(c.data);
        try {
            zel::serialization::BinaryInputArchive ar(stream, 0);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const archive_exception& e) {
            EXPECT_EQ(c.code, e.code) << c.text;
            EXPECT_NE(std::string::npos, std::string(e.what()).find(c.text)) << e.what();
        }
    }
}

TEST(BinaryInputArchiveErrors, OlderVersionIsAcceptedAndReported)
{
    std::istringstream stream(headerWith(26, 9));
    zel::serialization::BinaryInputArchive ar(stream, 0);
    EXPECT_EQ(boost::serialization::library_version_type(9), ar.get_library_version());
}

TEST(BinaryInputArchiveErrors, LengthsAndCountsBeyondTheInputAreRefusedBeforeAllocating)
{
    const std::string huge = bytes({0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(archive_exception::input_stream_error,
              readFailure(huge + "abc", [](IInputArchive& ar) { std::string s; ar >> s; }).code);
    EXPECT_EQ(archive_exception::input_stream_error,
              readFailure(bytes({4, 0, 0, 0}) + "abc", [](IInputArchive& ar) { std::string s; ar >> s; }).code);
    EXPECT_EQ(archive_exception::input_stream_error,
              readFailure(bytes({2, 0, 0, 0, 0x41, 0}), [](IInputArchive& ar) { std::wstring s; ar >> s; }).code);
    EXPECT_EQ(archive_exception::input_stream_error,
              readFailure(huge, [](IInputArchive& ar) { std::u16string s; ar >> s; }).code);
    EXPECT_EQ(archive_exception::input_stream_error,
              readFailure(huge + bytes({0, 0, 0, 0, 1, 2, 3, 4}), [](IInputArchive& ar) {
                  std::vector<std::int32_t> v;
                  ar >> v;
              }).code);
}

TEST(BinaryInputArchiveErrors, BoolMustBeZeroOrOne)
{
    EXPECT_EQ(archive_exception::input_stream_error,
              readFailure(bytes({2}), [](IInputArchive& ar) { bool b = false; ar >> b; }).code);
}

TEST(BinaryInputArchiveErrors, BadClassInformationOfPointers)
{
    const std::string circle = "test.Shape.Circle";
    struct Case {
        const char* name;
        std::string data;
        archive_exception::exception_code code;
    };
    const Case cases[] = {
        {"unknown export key", classEntry(0, "no.such.key") + bytes({1, 0, 0, 0, 0}),
         archive_exception::unregistered_class},
        {"empty class name", classEntry(0, ""), archive_exception::unregistered_class},
        {"class id skips ahead", bytes({5, 0}), archive_exception::unregistered_class},
        {"class id below -1", bytes({0xFE, 0xFF}), archive_exception::unregistered_class},
        {"one class announced twice",
         classEntry(0, circle) + bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0})
             + classEntry(1, circle),
         archive_exception::unregistered_class},
        {"class name too long", bytes({0, 0, 200, 0, 0, 0}) + std::string(200, 'k'),
         archive_exception::invalid_class_name},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.code, readFailure(c.data, [](IInputArchive& ar) {
                              Shape* a = nullptr;
                              Shape* b = nullptr;
                              ar >> a;
                              std::unique_ptr<Shape> owner(a);
                              ar >> b;
                              delete b;
                          }).code)
            << c.name;
    }
}

TEST(BinaryInputArchiveErrors, ObjectOfAnotherHierarchyIsRefusedAndFreedWithCreatedPointers)
{
    const std::string data = classEntry(0, "test.Unrelated") + bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0});
    std::istringstream stream(data);
    zel::serialization::BinaryInputArchive ar(stream, archivetest::kNoHeader);
    IInputArchive& iar = ar;
    Shape* p = nullptr;
    EXPECT_THROW(iar >> p, archive_exception);
    iar.delete_created_pointers();
}

TEST(BinaryInputArchiveErrors, ObjectWhoseDataRunOutIsNotLeaked)
{
    const archivetest::Circle circle(6, "a long enough label");
    const Shape* p = &circle;
    const std::string data = write([&](IOutputArchive& ar) { ar << p; });
    for (std::size_t cut = 1; cut < data.size(); ++cut) {
        EXPECT_EQ(archive_exception::input_stream_error, readFailure(data.substr(0, cut), loadShape).code)
            << "cut at " << cut;
    }
}
