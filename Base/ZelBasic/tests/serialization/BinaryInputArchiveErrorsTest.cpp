// Malformed input to the binary input archive: every case is an archive
// exception with a clear code, never a crash, a huge allocation or a leak.
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/deque.hpp>
#include <boost/serialization/level.hpp>
#include <boost/serialization/list.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/vector.hpp>
#include <gtest/gtest.h>

#include "ZelBasicTest/ArchiveBytes.h"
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

// Runs the reader over data in a fresh input archive and hands back the archive exception it
// threw. If nothing was thrown the code is no_exception, so a comparison with an expected code
// also catches input that was wrongly accepted. Exceptions of other types pass through to the
// test.
template <class Reader>
archive_exception readFailure(const std::string& data, Reader reader, unsigned int flags = archivetest::kNoHeader)
{
    return archivetest::archiveFailure([&] { read(data, reader, flags); });
}

// Returns the valid header with one byte replaced and the length unchanged. The offset must be
// below 36, since operator[] does not check it. Offsets 0 to 3 hold the signature length, 4 to 25
// the signature, 26 and 27 the version, 28 to 31 the type sizes and 32 to 35 the byte order mark.
std::string headerWith(std::size_t offset, int byte)
{
    std::string h = header();
    h[offset] = static_cast<char>(byte);
    return h;
}

// The delete runs only after a complete load. When the extraction throws it is skipped, so freeing
// a half-loaded object is then up to the archive.
void loadShape(IInputArchive& ar)
{
    Shape* p = nullptr;
    ar >> p;
    delete p;
}

// Builds the bytes that introduce a class on first use: a two-byte class id, a four-byte key
// length, then the key. Only the low byte of id and length is filled, so both must stay below 256.
// For id 0 and "test.Unrelated", which has 14 characters, the prefix is 0 0 14 0 0 0.
std::string classEntry(int classId, const std::string& key)
{
    return bytes({classId, 0, static_cast<int>(key.size()), 0, 0, 0}) + key;
}

// An element far larger in memory than in the archive (one bool byte), which
// counts how many of it were made.
struct Wide {
    Wide() { ++made; }
    // Declaring the copy constructor suppresses the implicit move constructor, so a vector that
    // grows copies its elements and each copy is counted.
    Wide(const Wide& other) : flag(other.flag) { ++made; }
    // Assignment overwrites an element that already exists, so it leaves the count alone.
    Wide& operator=(const Wide&) = default;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        // Just the flag is stored: one byte in the archive stands for 257 in memory, so a small
        // input can claim a very large collection.
        ar & flag;
    }

    // Shared by all instances and never lowered, so a test has to set it to zero before it
    // measures.
    static long made;
    bool flag = false;
    char room[256] = {};
};

long Wide::made = 0;

} // namespace

// Without class information and object tracking an element takes exactly its one bool byte. The
// hand-built collection data further down depend on this.
BOOST_CLASS_IMPLEMENTATION(Wide, boost::serialization::object_serializable)
BOOST_CLASS_TRACKING(Wide, boost::serialization::track_never)

TEST(BinaryInputArchiveErrors, ArchiveFailureIsTheThrownArchiveExceptionOnly)
{
    // The other tests read their verdict from archiveFailure, so the helper itself is checked
    // first: it returns the thrown code, and no_exception when nothing is thrown.
    EXPECT_EQ(archive_exception::array_size_too_short, archivetest::archiveFailure([] {
                  throw archive_exception(archive_exception::array_size_too_short);
              }).code);
    EXPECT_EQ(archive_exception::no_exception, archivetest::archiveFailure([] {}).code);
    // A foreign exception must not be swallowed, or a bad_alloc from an oversized length would
    // look like a plain wrong code.
    EXPECT_THROW(archivetest::archiveFailure([] { throw std::runtime_error("other"); }), std::runtime_error);
}

TEST(BinaryInputArchiveErrors, BadHeaderNamesWhatIsWrong)
{
    struct Case {
        std::string data;
        archive_exception::exception_code code;
        const char* text;
    };
    // Each row spoils one part of an otherwise valid header. The length 22 becomes 21, the first
    // letter of the signature changes case, and version 11 is one above the 10 that is written.
    // Cutting after 30 bytes ends the input between the size of long and the size of float.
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
            // The constructor reads and checks the header, so the exception is due here, before
            // any value is extracted.
            zel::serialization::BinaryInputArchive ar(stream, 0);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const archive_exception& e) {
            EXPECT_EQ(c.code, e.code) << c.text;
            EXPECT_NE(std::string::npos, std::string(e.what()).find(c.text)) << e.what();
        }
    }
}

TEST(BinaryInputArchiveErrors, AStreamWithoutBufferIsTheStreamErrorOfEitherArchive)
{
    // A null buffer is legal for a standard stream; it merely starts in the bad state. The archive
    // therefore has to check for it on its own.
    std::istream input(nullptr);
    std::ostream output(nullptr);
    struct Case {
        // These lambdas capture the streams, so they need std::function; a plain function pointer
        // could not hold them.
        std::function<void()> open;
        archive_exception::exception_code code;
    };
    const Case cases[] = {
        {[&] { zel::serialization::BinaryInputArchive ar(input, archivetest::kNoHeader); },
         archive_exception::input_stream_error},
        {[&] { zel::serialization::BinaryOutputArchive ar(output, archivetest::kNoHeader); },
         archive_exception::output_stream_error},
    };
    for (const Case& c : cases) {
        try {
            c.open();
            ADD_FAILURE() << "accepted, code " << c.code;
        } catch (const archive_exception& e) {
            EXPECT_EQ(c.code, e.code);
            EXPECT_NE(std::string::npos, std::string(e.what()).find("stream without buffer")) << e.what();
        }
    }
}

TEST(BinaryInputArchiveErrors, OlderVersionIsAcceptedAndReported)
{
    std::istringstream stream(headerWith(26, 9));
    zel::serialization::BinaryInputArchive ar(stream, 0);
    // The archive reports the version found in the header, 9, and not its own 10, so loading code
    // can follow the format the data were written in.
    EXPECT_EQ(boost::serialization::library_version_type(9), ar.get_library_version());
}

TEST(BinaryInputArchiveErrors, LengthsAndCountsBeyondTheInputAreRefusedBeforeAllocating)
{
    // Read as an unsigned length this is 4294967295. An attempt to allocate it could end in
    // bad_alloc or length_error, which archiveFailure lets through, so the test would fail.
    const std::string huge = bytes({0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(archive_exception::input_stream_error,
              readFailure(huge + "abc", [](IInputArchive& ar) { std::string s; ar >> s; }).code);
    // One byte short: length 4 with three characters present.
    EXPECT_EQ(archive_exception::input_stream_error,
              readFailure(bytes({4, 0, 0, 0}) + "abc", [](IInputArchive& ar) { std::string s; ar >> s; }).code);
    // The length counts characters. Two of them need four bytes and two are left, so comparing the
    // bare count with the bytes left would wrongly accept this input.
    EXPECT_EQ(archive_exception::input_stream_error,
              readFailure(bytes({2, 0, 0, 0, 0x41, 0}), [](IInputArchive& ar) { std::wstring s; ar >> s; }).code);
    // Twice 4294967295 does not fit in 32 bits, so the byte size of this string must not be
    // computed in that width.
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
    // A C++ bool may hold nothing but 0 or 1, so the byte has to be checked before it becomes one.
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
    // No class is known at the start, so the first id must be 0 and 5 skips ahead. FE FF is -2 as
    // a signed 16-bit id, while -1 is Boost's mark for a null pointer. In the twice row a first
    // object comes ahead of the same key under id 1. The overlong name has all its 200 bytes
    // present, so its length is refused and not a lack of input.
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
                              // Takes the first object before the second extraction, which may
                              // throw; otherwise the first would leak.
                              std::unique_ptr<Shape> owner(a);
                              ar >> b;
                              delete b;
                          }).code)
            << c.name;
    }
}

TEST(BinaryInputArchiveErrors, ObjectOfAnotherHierarchyIsRefusedBeforeItsDataAndFreed)
{
    // A pointer to the abstract Shape whose input names the exported
    // Unrelated: refused once constructed, with nothing left behind, also
    // when the caller does not ask the archive to free what it created.
    const std::string data = classEntry(0, "test.Unrelated") + bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0});
    for (const bool freeCreated : {false, true}) {
        // The counter is static, so each round starts it afresh.
        archivetest::Unrelated::live = 0;
        std::istringstream stream(data);
        zel::serialization::BinaryInputArchive ar(stream, archivetest::kNoHeader);
        IInputArchive& iar = ar;
        Shape* p = nullptr;
        try {
            iar >> p;
            ADD_FAILURE() << "accepted";
        } catch (const archive_exception& e) {
            EXPECT_EQ(archive_exception::unregistered_cast, e.code);
        }
        // The caller's pointer must stay null, since it must never refer to an object that is no
        // Shape.
        EXPECT_EQ(nullptr, p);
        if (freeCreated) {
            iar.delete_created_pointers();
        }
        // Zero is expected in both rounds: the archive has already freed the object when it
        // throws, and the additional call must find nothing left to free.
        EXPECT_EQ(0, archivetest::Unrelated::live) << freeCreated;
    }
}

TEST(BinaryInputArchiveErrors, ObjectThatWouldHoldItselfIsAnInputError)
{
    // A node whose next node is itself: the back reference names the object
    // whose load has not finished. Whole, and cut after the back reference.
    std::string data;
    {
        archivetest::Node node;
        node.value = 5;
        node.next = &node;
        // Saving through a pointer gives the node an object id. The inner next pointer then writes
        // that id as a back reference instead of saving the node again without end.
        const archivetest::Node* p = &node;
        data = write([&](IOutputArchive& ar) { ar << p; });
        // The link is cut before node goes out of scope, so its destructor does not meet its own
        // address.
        node.next = nullptr;
    }
    const std::string cases[] = {data, data.substr(0, data.size() - 1)};
    for (const std::string& input : cases) {
        archivetest::Node::live = 0;
        const archive_exception e = readFailure(input, [](IInputArchive& ar) {
            archivetest::Node* p = nullptr;
            ar >> p;
            delete p;
        });
        EXPECT_EQ(archive_exception::input_stream_error, e.code) << input.size();
        // The node whose load had begun must be freed although its own next pointer named it.
        EXPECT_EQ(0, archivetest::Node::live) << input.size();
    }

    // A chain of distinct nodes, and one node shared by two pointers after
    // its load, still load.
    archivetest::Node first;
    first.value = 1;
    first.next = new archivetest::Node;
    first.next->value = 2;
    const archivetest::Node* chain = &first;
    const archivetest::Node* again = first.next;
    // The second pointer refers to a node already saved as part of the chain, so it becomes a back
    // reference. That node is fully loaded by then, which makes the reference valid, unlike in the
    // self-linked case.
    const std::string chainData = write([&](IOutputArchive& ar) { ar << chain << again; });
    read(chainData, [](IInputArchive& ar) {
        archivetest::Node* head = nullptr;
        archivetest::Node* shared = nullptr;
        ar >> head >> shared;
        // A failed ASSERT leaves the lambda at once, before a null pointer is dereferenced below.
        ASSERT_NE(nullptr, head);
        ASSERT_NE(nullptr, head->next);
        EXPECT_EQ(2, head->next->value);
        EXPECT_EQ(head->next, shared);
        EXPECT_EQ(nullptr, head->next->next);
        // Only head is deleted, because shared is the very node that head links to.
        delete head;
    });
}

TEST(BinaryInputArchiveErrors, ObjectWhoseDataRunOutIsNotLeaked)
{
    const archivetest::Circle circle(6, "a long enough label");
    const Shape* p = &circle;
    const std::string data = write([&](IOutputArchive& ar) { ar << p; });
    // Tries every non-empty proper prefix, so the input ends once inside each field. Even a cut
    // within the class name must count as missing input and not as an unknown class.
    for (std::size_t cut = 1; cut < data.size(); ++cut) {
        EXPECT_EQ(archive_exception::input_stream_error, readFailure(data.substr(0, cut), loadShape).code)
            << "cut at " << cut;
    }
}

TEST(BinaryInputArchiveErrors, CollectionCountTheInputDoesNotHoldMakesNoElementsAhead)
{
    // The count fits the bytes left, but the third element is no bool: only
    // the elements read are made, and the vector reserves a few at most.
    // (The collection's class information, count, item version, elements.)
    const std::uint32_t count = 100000;
    // 100000 is 0x0186A0, so the count is stored as A0 86 01 00. Before it stand five bytes of
    // class information, after it four of item version, then the valid elements 1 and 0. With the
    // FF bytes 100002 are left, enough for the count to look plausible, but the third element is
    // FF and no bool.
    const std::string data = bytes({0, 0, 0, 0, 0, static_cast<int>(count & 0xFF), static_cast<int>((count >> 8) & 0xFF),
                                    static_cast<int>(count >> 16), 0, 0, 0, 0, 0, 1, 0})
                             + std::string(count, '\xFF');
    // The targets live outside the readers, so their size and capacity can still be examined after
    // the exception.
    std::vector<Wide> vector;
    std::list<Wide> list;
    std::deque<Wide> deque;
    const struct {
        const char* name;
        std::function<void(IInputArchive&)> reader;
        std::function<std::size_t()> size;
    } cases[] = {
        {"vector", [&](IInputArchive& ar) { ar >> vector; }, [&] { return vector.size(); }},
        {"list", [&](IInputArchive& ar) { ar >> list; }, [&] { return list.size(); }},
        {"deque", [&](IInputArchive& ar) { ar >> deque; }, [&] { return deque.size(); }},
    };
    for (const auto& c : cases) {
        Wide::made = 0;
        EXPECT_EQ(archive_exception::input_stream_error, readFailure(data, c.reader).code) << c.name;
        // Leaves room for a few temporaries and copies made while growing. Sizing the container to
        // the count at once would make 100000 elements.
        EXPECT_LE(Wide::made, 8) << c.name;
        // Two elements were read, and the third is already in the container when its byte is
        // refused.
        EXPECT_EQ(3u, c.size()) << c.name;
    }
    // Compared in bytes, since an element takes 257 of them: reserving for the whole count would
    // need about 25.7 million.
    EXPECT_LE(vector.capacity() * sizeof(Wide), 2 * zel::serialization::detail::kCollectionReadAhead);
}

TEST(BinaryInputArchiveErrors, CollectionsLoadAsBeforeWhateverTheTargetHeld)
{
    // Beyond the elements reserved ahead, into targets longer and shorter
    // than what is read.
    std::vector<Wide> written(40);
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Sets the flags at 0, 3, 6 and so on up to 39, so that a lost or shifted element changes
        // the sequence.
        written[i].flag = i % 3 == 0;
    }
    const std::list<Wide> writtenList(written.begin(), written.begin() + 5);
    const std::vector<std::string> texts{"", "one", std::string(300, 'x')};
    // A vector of bool is packed and its elements cannot bind to a bool reference, so it cannot be
    // loaded in place like the others.
    const std::vector<bool> bits{true, false, true};
    const std::deque<std::string> textDeque(texts.begin(), texts.end());
    const std::string data = write([&](IOutputArchive& ar) {
        ar << written;
        ar << writtenList;
        ar << texts;
        ar << bits;
        ar << textDeque;
    });
    // Wide has no equality operator, so its collections are compared through their flags; the
    // resulting vectors also differ if the lengths do.
    const auto flags = [](auto begin, auto end) {
        std::vector<bool> out;
        for (; begin != end; ++begin) {
            out.push_back(begin->flag);
        }
        return out;
    };
    // The written sizes are 40, 5 and 3. An empty target has to grow, 3 is too short for the Wide
    // collections and exact for the rest, and 60 is longer than all of them.
    for (const std::size_t held : {0u, 3u, 60u}) {
        std::vector<Wide> vector(held);
        std::list<Wide> list(held);
        // The filler "old" is none of the written texts, so an element left over from the target
        // would show.
        std::vector<std::string> strings(held, "old");
        std::vector<bool> loadedBits(held, false);
        std::deque<std::string> deque(held, "old");
        // The collections must be read in the order they were written, as nothing in the data
        // names them.
        read(data, [&](IInputArchive& ar) {
            ar >> vector;
            ar >> list;
            ar >> strings;
            ar >> loadedBits;
            ar >> deque;
        });
        EXPECT_EQ(flags(written.begin(), written.end()), flags(vector.begin(), vector.end())) << held;
        EXPECT_EQ(flags(writtenList.begin(), writtenList.end()), flags(list.begin(), list.end())) << held;
        EXPECT_EQ(texts, strings) << held;
        EXPECT_EQ(bits, loadedBits) << held;
        EXPECT_EQ(textDeque, deque) << held;
    }
}
