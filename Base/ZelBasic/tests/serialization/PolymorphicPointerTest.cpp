// Polymorphic pointers and shared pointers through the archive interfaces:
// the bytes of class information, object ids and references, the round trip
// through an export key, and shared ownership after loading.
#include <memory>
#include <string>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "ZelBasicTest/ArchiveBytes.h"
#include "PolymorphicTestClasses.h"
#include "ZelBasic/serialization/ResetHelper.h"

using archivetest::bytes;
using archivetest::Circle;
using archivetest::header;
using archivetest::read;
using archivetest::Shape;
using archivetest::write;
using zel::serialization::IInputArchive;
using zel::serialization::IOutputArchive;

namespace {

const std::string kCircleKey = "test.Shape.Circle";

// A first pointer to a new Circle: class id 0, the export key, tracking
// flag 1 and version 0 of Circle, object id 0, then the Shape part (its
// class information: untracked, version 0; no data) and Circle's fields.
std::string firstCirclePointer(int radius, const std::string& label)
{
    return bytes({0, 0}) + bytes({static_cast<int>(kCircleKey.size()), 0, 0, 0}) + kCircleKey
           + bytes({1, 0, 0, 0, 0}) + bytes({0, 0, 0, 0}) + bytes({0, 0, 0, 0, 0})
           + bytes({radius, 0, 0, 0}) + bytes({static_cast<int>(label.size()), 0, 0, 0}) + label;
}

} // namespace

TEST(PolymorphicPointer, NullPointerIsMinusOneClassIdAlone)
{
    const Shape* none = nullptr;
    const std::string data = write([&](IOutputArchive& ar) { ar << none; });
    EXPECT_EQ(bytes({0xFF, 0xFF}), data);

    Shape* loaded = reinterpret_cast<Shape*>(&loaded);
    read(data, [&](IInputArchive& ar) { ar >> loaded; });
    EXPECT_EQ(nullptr, loaded);
}

TEST(PolymorphicPointer, WritesExportKeyOnceAndReferencesRepeatedObjects)
{
    const Circle first(2, "ab");
    const Circle second(3, "c");
    const Shape* a = &first;
    const Shape* b = &second;
    const std::string data = write([&](IOutputArchive& ar) { ar << a << b << a; });

    const std::string expected = firstCirclePointer(2, "ab")
                                 // class id reference 0, new object id 1, data
                                 + bytes({0, 0}) + bytes({1, 0, 0, 0}) + bytes({3, 0, 0, 0, 1, 0, 0, 0}) + "c"
                                 // class id reference 0, object reference 0
                                 + bytes({0, 0}) + bytes({0, 0, 0, 0});
    EXPECT_EQ(expected, data);
}

TEST(PolymorphicPointer, RoundTripThroughExportKeyRestoresTypeAndSharing)
{
    const Circle first(4, "disc");
    const Shape* a = &first;
    const std::string data = write([&](IOutputArchive& ar) { ar << a << a; }, 0);

    std::unique_ptr<Shape> loaded;
    read(
        data,
        [&](IInputArchive& ar) {
            Shape* x = nullptr;
            Shape* y = nullptr;
            ar >> x >> y;
            loaded.reset(x);
            EXPECT_EQ(x, y);
        },
        0);
    const auto* circle = dynamic_cast<const Circle*>(loaded.get());
    ASSERT_NE(nullptr, circle);
    EXPECT_EQ(4, circle->radius);
    EXPECT_EQ("disc", circle->label);
    EXPECT_EQ(48, loaded->area());
}

TEST(PolymorphicPointer, OneObjectTravelsThroughItsBaseWithTheTestHelpers)
{
    const Circle circle(2, "ab");
    const std::string data = archivetest::savedThrough<Shape>(circle);
    EXPECT_EQ(firstCirclePointer(2, "ab"), data);

    // An owner of a const element reads through a plain pointer.
    const auto loaded = archivetest::loadedThrough<std::unique_ptr<const Shape>>(data);
    const auto* back = dynamic_cast<const Circle*>(loaded.get());
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(2, back->radius);
    EXPECT_EQ("ab", back->label);
    EXPECT_EQ(nullptr, archivetest::loadedThrough<std::unique_ptr<Shape>>(bytes({0xFF, 0xFF})));
}

// The archive finds a pointer's serializer once per thread and class pair:
// the later archives, and pointers of the object's own class, write what
// Boost's own path (through a name-value pair) writes, and an unexported
// class still fails after an exported one of the same base.
TEST(PolymorphicPointer, LaterArchivesOfTheSameClassesWriteBoostsBytes)
{
    const Circle disc(5, "x");
    const Shape* shape = &disc;
    const Circle* circle = &disc;
    const std::string ownCircle = write([&](IOutputArchive& ar) { ar << boost::serialization::make_nvp("c", circle); });
    for (int archive = 0; archive < 3; ++archive) {
        EXPECT_EQ(firstCirclePointer(5, "x"), write([&](IOutputArchive& ar) { ar << shape; })) << archive;
        EXPECT_EQ(ownCircle, write([&](IOutputArchive& ar) { ar << circle; })) << archive;
        EXPECT_EQ(write([&](IOutputArchive& ar) {
                      ar << boost::serialization::make_nvp("a", circle) << boost::serialization::make_nvp("b", shape);
                  }),
                  write([&](IOutputArchive& ar) { ar << circle << shape; }))
            << archive;
    }
    const archivetest::Unexported object;
    const Shape* unexported = &object;
    const boost::archive::archive_exception e = archivetest::archiveFailure([&] {
        write([&](IOutputArchive& ar) { ar << unexported; });
    });
    EXPECT_EQ(boost::archive::archive_exception::unregistered_class, e.code);
}

// The step from a loaded object to the pointer's class is found once per
// thread and pair of classes: later archives still land on the object's
// part of the pointer's class, also where that part does not start it.
TEST(PolymorphicPointer, LaterArchivesLoadThePointersPartOfTheObject)
{
    const archivetest::MarkedCircle marked(7, 3);
    const Shape* shape = &marked;
    const std::string data = write([&](IOutputArchive& ar) { ar << shape; });
    for (int archive = 0; archive < 3; ++archive) {
        const auto loaded = archivetest::loadedThrough<std::unique_ptr<Shape>>(data);
        const auto* back = dynamic_cast<const archivetest::MarkedCircle*>(loaded.get());
        ASSERT_NE(nullptr, back) << archive;
        EXPECT_EQ(7, back->value);
        EXPECT_EQ(3, back->radius);
        EXPECT_EQ(27, loaded->area());
    }
}

TEST(PolymorphicPointer, UnexportedDerivedClassCannotBeWritten)
{
    const archivetest::Unexported object;
    const Shape* p = &object;
    const boost::archive::archive_exception e = archivetest::archiveFailure([&] {
        write([&](IOutputArchive& ar) { ar << p; });
    });
    EXPECT_EQ(boost::archive::archive_exception::unregistered_class, e.code);
    EXPECT_NE(std::string::npos, std::string(e.what()).find("derived class not registered or exported")) << e.what();
}

TEST(PolymorphicPointer, SharedPointersToOneObjectShareOneOwnerGroup)
{
    const boost::shared_ptr<Shape> original(new Circle(1, "s"));
    const boost::shared_ptr<Shape> copy = original;
    const boost::shared_ptr<Shape> empty;
    const std::string data = write([&](IOutputArchive& ar) { ar << original << copy << empty; });

    boost::shared_ptr<Shape> x;
    boost::shared_ptr<Shape> y;
    boost::shared_ptr<Shape> z(new Circle(9, "stale"));
    read(data, [&](IInputArchive& ar) { ar >> x >> y >> z; });
    ASSERT_NE(nullptr, x);
    EXPECT_EQ(x, y);
    EXPECT_EQ(2, x.use_count());
    EXPECT_EQ(nullptr, z);
    EXPECT_EQ(1, dynamic_cast<const Circle&>(*x).radius);
}

TEST(PolymorphicPointer, ResetHelperRebindsRawPointersIntoOneOwnerGroup)
{
    const Circle object(5, "raw");
    const Shape* p = &object;
    const Shape* none = nullptr;
    const std::string data = write([&](IOutputArchive& ar) { ar << p << p << none; });

    boost::shared_ptr<Shape> first;
    boost::shared_ptr<Shape> second;
    boost::shared_ptr<Shape> third(new Circle(1, "stale"));
    read(data, [&](IInputArchive& ar) {
        for (boost::shared_ptr<Shape>* target : {&first, &second, &third}) {
            Shape* raw = nullptr;
            ar >> raw;
            zel::serialization::ResetHelper<Shape> helper(*target, raw);
            ar.reset(helper);
        }
    });
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(2, first.use_count());
    EXPECT_EQ(nullptr, third);
}

TEST(PolymorphicPointer, BackReferenceMustNameAnEarlierPointerObjectOfItsClass)
{
    const Circle circle(2, "ring");
    const Shape* shape = &circle;
    const archivetest::Unrelated other;
    const archivetest::Unrelated* unrelated = &other;
    // A circle by pointer (object id 0), then an Unrelated by pointer whose
    // object id is set by each case.
    const std::string data = write([&](IOutputArchive& ar) { ar << shape << unrelated; });
    // The Unrelated, of its declared class, goes without its key: class id
    // 2 (after Circle and Shape), tracking 1, version 0, object id, value.
    const std::string circlePart = firstCirclePointer(2, "ring");
    ASSERT_EQ(circlePart + bytes({2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}), data);
    const std::size_t objectId = circlePart.size() + 7;

    struct Case {
        const char* what;
        char objectId;
        bool refused;
    };
    for (const Case& c : {Case{"its own new id", 1, false}, Case{"the circle's id", 0, true}}) {
        std::string forged = data;
        forged[objectId] = c.objectId;
        std::unique_ptr<Shape> first;
        std::unique_ptr<archivetest::Unrelated> second;
        const auto load = [&] {
            read(forged, [&](IInputArchive& ar) {
                Shape* x = nullptr;
                archivetest::Unrelated* y = nullptr;
                ar >> x;
                first.reset(x);
                ar >> y;
                second.reset(y);
            });
        };
        if (c.refused) {
            EXPECT_THROW(load(), boost::archive::archive_exception) << c.what;
            EXPECT_EQ(nullptr, second) << c.what;
        } else {
            EXPECT_NO_THROW(load()) << c.what;
            EXPECT_NE(nullptr, second) << c.what;
        }
        EXPECT_NE(nullptr, first) << c.what;
    }
}

TEST(PolymorphicPointer, PointerCannotShareAnObjectLoadedByValue)
{
    const Circle circle(3, "cap");
    const Shape* shape = &circle;
    // Boost writes the pointer as a reference back to the value written first.
    const std::string data = write([&](IOutputArchive& ar) { ar << circle << shape; });
    Circle value;
    Shape* pointer = nullptr;
    EXPECT_THROW(read(data, [&](IInputArchive& ar) { ar >> value >> pointer; }), boost::archive::archive_exception);
    EXPECT_EQ(nullptr, pointer);
}
