// The simulated outputs: values that App sends and the simulated modules
// store. Each output keeps its value in a database item of the IoType's
// type and range; the outputs of module types with diagnostic bits (those
// that declare findDiagnosticBit beside their setters) also keep the
// channel's diagnostic (fault) bit in a bool item and know where it lies in
// the module's status frame (status byte and mask; byte -1 and mask 0 when
// the connector has none).
//
// setValue (by the module simulators) always writes and tells the
// observers, also when the value did not change. setDiagnostic writes the
// bit and answers it as read back; false without a diagnostic item.
#ifndef HELVIKBASE_SIMULATEDOUTPUTITEM_H
#define HELVIKBASE_SIMULATEDOUTPUTITEM_H

#include <atomic>
#include <cstdint>

#include "HelvikBase/SimulatedItem.h"

class SimulatedOutputItem : public SimulatedItem {
public:
    explicit SimulatedOutputItem(const ItemDescriptor& descriptor);

    bool setDiagnostic(bool on);

    bool hasDiagnostic() const { return m_hasDiagnostic; }
    bool getDiagnostic() const { return m_diagnostic; }
    std::int32_t getStatusByteIndex() const { return m_statusByteIndex; }
    std::uint8_t getStatusMask() const { return m_statusMask; }
    const DataBaseIdent& getDiagnosticIdent() const { return m_diagnosticIdent; }
    const DataBaseIdent& getValueIdent() const { return m_valueIdent; }

protected:
    ~SimulatedOutputItem();

private:
    DataBaseIdent m_diagnosticIdent;
    std::int32_t m_statusByteIndex;
    std::uint8_t m_statusMask;
    std::atomic<bool> m_diagnostic;
    bool m_hasDiagnostic;
    DataBaseIdent m_valueIdent;
};

class SimulatedDigOutItem : public SimulatedOutputItem {
public:
    explicit SimulatedDigOutItem(const ItemDescriptor& descriptor);
    void setValue(bool value);
    bool getValue() const;

private:
    std::atomic<bool> m_value;
};

class SimulatedAoutItem : public SimulatedOutputItem {
public:
    explicit SimulatedAoutItem(const ItemDescriptor& descriptor);
    void setValue(std::int32_t value);
    std::int32_t getValue() const;

private:
    std::atomic<std::int32_t> m_value;
};

#endif
