// The simulated inputs: values that the simulator produces and the
// simulated modules send to App. Each input keeps four database items, made
// at construction with consecutive ids n to n + 3: the override value, the
// override switch, the variation switch and the value (type, limits and
// default of the IoType; default = centre). Writes go to the value item and
// tell the observers.
//
// Who may set the value:
// - setValue, the models (custom I/O, rig simulators, panels): refused
//   (false) while the request protocol holds the input (locked), while the
//   override is on, and for an analog input while it varies;
// - setValueLocked, the request protocol holding the lock: refused while not
//   locked or while the override is on;
// - setOverrideValue: written only while the override is on (and, analog,
//   not varying).
// A refused set still keeps the value, so that it is written once the
// input is free again: switching the override or the variation re-applies
// the stored values.
//
// tick, one variation step per NMT or SYNC frame of the net: an analog
// input that varies writes base + 5, base - 5, ... (base = the override
// value while the override is on, else the value; a base at the end of the
// 32-bit range stays at that end); a digital input that varies toggles its
// database value without telling the observers.
//
// The flags and stored values are single words; concurrent setters and
// steps interleave with the last write winning.
#ifndef HELVIKBASE_SIMULATEDINPUTITEM_H
#define HELVIKBASE_SIMULATEDINPUTITEM_H

#include <atomic>
#include <cstdint>

#include "HelvikBase/SimulatedItem.h"

class SimulatedInputItem : public SimulatedItem {
public:
    explicit SimulatedInputItem(const ItemDescriptor& descriptor);

    virtual void tick() = 0;

    void setOverride(bool on);
    void setVariation(bool on);
    void setLocked(bool on) { m_locked = on; }

    bool isLocked() const { return m_locked; }
    bool isOverride() const { return m_override; }
    bool isVariation() const { return m_variation; }

    const DataBaseIdent& getValueIdent() const { return m_valueIdent; }
    const DataBaseIdent& getOverrideValueIdent() const { return m_overrideValueIdent; }
    const DataBaseIdent& getOverrideIdent() const { return m_overrideIdent; }
    const DataBaseIdent& getVariationIdent() const { return m_variationIdent; }

protected:
    virtual ~SimulatedInputItem();

    // Sets the stored value again: with setValueLocked while locked when
    // asHolder, else with setValue; the override value with
    // setOverrideValue.
    virtual void reapplyValue(bool asHolder) = 0;
    virtual void reapplyOverrideValue() = 0;

    std::atomic<bool> m_locked;
    std::atomic<bool> m_variation;
    std::atomic<bool> m_override;

private:
    DataBaseIdent m_overrideValueIdent;
    DataBaseIdent m_overrideIdent;
    DataBaseIdent m_variationIdent;
    DataBaseIdent m_valueIdent;
};

// The stored value, locked value and override value of an input of value
// type T (std::int32_t written as a long item, bool as a bool item), by the
// rules above; variationHolds: a varying input refuses setValue and
// setOverrideValue.
template <typename T>
class SimulatedValueInput : public SimulatedInputItem {
public:
    bool setValue(T value);
    bool setValueLocked(T value);
    bool setOverrideValue(T value);

protected:
    SimulatedValueInput(const ItemDescriptor& descriptor, T initial, bool variationHolds);

    void reapplyValue(bool asHolder) override;
    void reapplyOverrideValue() override;
    // Writes the value item and tells the observers.
    void write(T value);

    std::atomic<T> m_value;
    std::atomic<T> m_overrideValue;

private:
    bool m_variationHolds;
};

class SimulatedAinItem : public SimulatedValueInput<std::int32_t> {
public:
    static constexpr std::int32_t kVariationAmplitude = 5;

    explicit SimulatedAinItem(const ItemDescriptor& descriptor);

    // The value item, read from the database (0 when it cannot be read).
    std::int32_t getValue() const;
    void tick() override;

private:
    std::atomic<std::int32_t> m_variationSign;
};

class SimulatedDiginItem : public SimulatedValueInput<bool> {
public:
    explicit SimulatedDiginItem(const ItemDescriptor& descriptor);

    bool getValue() const;
    void tick() override;
};

#endif
