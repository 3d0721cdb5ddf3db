// Small polymorphic classes of the archive tests: an abstract base, a
// derived class exported under "test.Shape.Circle", and a derived class that
// is deliberately not exported, an exported class unrelated to them, an
// exported node that owns the next one, and an exported circle whose Shape
// part does not start the object.
#ifndef ZELBASIC_TESTS_SERIALIZATION_POLYMORPHICTESTCLASSES_H
#define ZELBASIC_TESTS_SERIALIZATION_POLYMORPHICTESTCLASSES_H

#include <cstdint>
#include <string>

#include <boost/serialization/assume_abstract.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/string.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"

namespace archivetest {

class Shape {
public:
    virtual ~Shape() = default;
    virtual std::int32_t area() const = 0;

    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
    }
};

class Circle : public Shape {
public:
    Circle() = default;
    Circle(std::int32_t radius, std::string label) : radius(radius), label(std::move(label)) {}
    std::int32_t area() const override { return 3 * radius * radius; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<Shape>(*this);
        ar & radius;
        ar & label;
    }

    std::int32_t radius = 0;
    std::string label;
};

class Unexported : public Shape {
public:
    std::int32_t area() const override { return 0; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<Shape>(*this);
    }
};

// Exported, but no Shape; counts its live objects.
class Unrelated {
public:
    Unrelated() { ++live; }
    Unrelated(const Unrelated& other) : value(other.value) { ++live; }
    Unrelated& operator=(const Unrelated&) = default;
    virtual ~Unrelated() { --live; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & value;
    }

    static int live;
    std::int32_t value = 0;
};

// Exported; its first base is Unrelated, so a Shape pointer to one points
// inside it.
class MarkedCircle : public Unrelated, public Circle {
public:
    MarkedCircle() = default;
    MarkedCircle(std::int32_t mark, std::int32_t radius) : Circle(radius, "m") { value = mark; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<Unrelated>(*this);
        ar & boost::serialization::base_object<Circle>(*this);
    }
};

// Exported; owns the node it holds and counts its live objects.
class Node {
public:
    Node() { ++live; }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node()
    {
        delete next;
        --live;
    }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & value;
        ar & next;
        ar & mark;
    }

    static int live;
    std::int32_t value = 0;
    Node* next = nullptr;
    std::int32_t mark = 0;
};

} // namespace archivetest

BOOST_CLASS_EXPORT_KEY2(archivetest::Unrelated, "test.Unrelated")
BOOST_CLASS_EXPORT_KEY2(archivetest::Node, "test.Node")
BOOST_SERIALIZATION_ASSUME_ABSTRACT(archivetest::Shape)
BOOST_CLASS_EXPORT_KEY2(archivetest::Circle, "test.Shape.Circle")
BOOST_CLASS_EXPORT_KEY2(archivetest::MarkedCircle, "test.Shape.MarkedCircle")

#endif
