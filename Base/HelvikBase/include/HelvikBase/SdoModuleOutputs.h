// The outputs of one output frame of a module that an init record sets
// up: raw values and a mode per output. An output is
// published as digital (mode 2: on when its value is not 0) or as analog
// (modes 3 and 4: the raw value); asking for the other kind is a failed
// check answering 0.
#ifndef HELVIKBASE_SDOMODULEOUTPUTS_H
#define HELVIKBASE_SDOMODULEOUTPUTS_H

#include <cstdint>
#include <vector>

#include "HelvikBase/SdoOutputBlock.h"

class Outputs;

class SdoModuleOutputs : public SdoOutputBlock {
public:
    explicit SdoModuleOutputs(int count) : m_values(static_cast<std::size_t>(count), 0), m_modes(m_values) {}

    int count() const { return static_cast<int>(m_values.size()); }
    bool isDigital(int index) const { return m_modes[static_cast<std::size_t>(index)] == 2; }
    bool isAnalog(int index) const
    {
        const std::int32_t mode = m_modes[static_cast<std::size_t>(index)];
        return mode == 3 || mode == 4;
    }
    bool digital(int index) const;
    std::int32_t analog(int index) const;
    void setMode(int index, std::int32_t mode) { m_modes[static_cast<std::size_t>(index)] = mode; }
    void setValue(int index, std::int32_t value) { m_values[static_cast<std::size_t>(index)] = value; }
    void clear() override;
    // Writes every output of a digital or analog mode to the net's item of
    // its connector code (a missing item is skipped).
    void publish(Outputs& outputs, std::int32_t moduleNumber, const std::int32_t* codes) const;

private:
    std::vector<std::int32_t> m_values;
    std::vector<std::int32_t> m_modes;
};

#endif
