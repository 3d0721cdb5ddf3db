// The module side of an engine, owned by the module and shared by reference
// with its engine:
//
//   FbdInputTable       the 52 FBD inputs of the module (signed 16-bit,
//                       0 at start), written by the module, read by the
//                       input blocks
//   FbdOutputTable      the 8 FBD outputs (0..7), written by the output
//                       blocks, read by the module after each step; the
//                       values survive program loads
//   FbdExecutionTimer   measures a step; the simulated module's timer has
//                       nothing to measure: start does nothing and read
//                       always answers 0
//   FbdIoBinding        the input table, output table and upload subject
//                       of one module
#ifndef HELVIKFBD_FBDIOTABLES_H
#define HELVIKFBD_FBDIOTABLES_H

#include <array>
#include <cstdint>

namespace helvikfbd {

class FbdUploadSubject;

class FbdInputTable {
public:
    static constexpr std::uint32_t kInputs = 52;

    FbdInputTable() : m_values{} {}

    // An index outside 0..51 changes nothing and reads 0.
    void set(std::uint32_t index, std::int16_t value)
    {
        if (index < kInputs) {
            m_values[index] = value;
        }
    }
    std::int16_t get(std::uint32_t index) const { return index < kInputs ? m_values[index] : 0; }

private:
    std::array<std::int16_t, kInputs> m_values;
};

class FbdOutputTable {
public:
    static constexpr std::uint32_t kOutputs = 8;

    struct Entry {
        std::uint32_t output;
        std::int16_t value;
    };

    FbdOutputTable()
    {
        for (std::uint32_t i = 0; i < kOutputs; ++i) {
            m_entries[i] = Entry{i, 0};
        }
    }

    // An output outside 0..7 changes nothing and reads 0.
    void set(std::uint32_t output, std::int16_t value)
    {
        if (output < kOutputs) {
            m_entries[output].value = value;
        }
    }
    std::int16_t get(std::uint32_t output) const { return output < kOutputs ? m_entries[output].value : 0; }

private:
    std::array<Entry, kOutputs> m_entries;
};

class FbdExecutionTimer {
public:
    void start() {}
    std::uint16_t read() const { return 0; }
};

struct FbdIoBinding {
    FbdInputTable& inputs;
    FbdOutputTable& outputs;
    FbdUploadSubject& upload;
};

} // namespace helvikfbd

#endif
