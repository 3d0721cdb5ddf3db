// The ports of the engine's blocks. A value is read where its output port
// keeps it; nothing is copied between blocks or steps.
//
//   FbdOutputPort        one signed 16-bit value (0 at creation)
//   FbdInputPort         reads its source output when connected, else its
//                        own constant (0 at creation)
//   FbdArrayOutputPort   a list of values (empty at creation)
//   FbdArrayInputPort    reads its source array output when connected,
//                        else its own list (empty)
//
// A source is an output port of a block of the same network; it lives as
// long as the input that reads it.
#ifndef HELVIKFBD_FBDPORTS_H
#define HELVIKFBD_FBDPORTS_H

#include <cstdint>

#include "HelvikFbd/FbdMemory.h"

namespace helvikfbd {

typedef FbdList<std::int16_t> FbdValueList;

class FbdOutputPort {
public:
    explicit FbdOutputPort(std::int16_t value = 0) : m_value(value) {}
    std::int16_t get() const { return m_value; }
    void set(std::int16_t value) { m_value = value; }

private:
    std::int16_t m_value;
};

class FbdInputPort {
public:
    explicit FbdInputPort(std::int16_t constant = 0) : m_source(nullptr), m_constant(constant) {}
    std::int16_t get() const { return m_source != nullptr ? m_source->get() : m_constant; }
    void connect(const FbdOutputPort* source) { m_source = source; }

private:
    const FbdOutputPort* m_source;
    std::int16_t m_constant;
};

class FbdArrayOutputPort {
public:
    static constexpr std::size_t kInitialCapacity = 32;

    FbdArrayOutputPort() { m_values.reserve(kInitialCapacity); }
    const FbdValueList& get() const { return m_values; }
    FbdValueList& values() { return m_values; }

private:
    FbdValueList m_values;
};

class FbdArrayInputPort {
public:
    static constexpr std::size_t kInitialCapacity = 32;

    FbdArrayInputPort() : m_source(nullptr) { m_own.reserve(kInitialCapacity); }
    const FbdValueList& get() const { return m_source != nullptr ? m_source->get() : m_own; }
    void connect(const FbdArrayOutputPort* source) { m_source = source; }

private:
    const FbdArrayOutputPort* m_source;
    FbdValueList m_own;
};

} // namespace helvikfbd

#endif
