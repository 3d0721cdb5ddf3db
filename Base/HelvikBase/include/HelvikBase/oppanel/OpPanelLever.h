// OpPanelLever: one lever of a simulated operator panel: up to three axes
// (X and Y drive the two-axis control, Z the single-axis control beside it)
// and six button slots (0-2 drawn left of the lever, 3-5 right of it), with
// the position of its group on the panel view (-1, -1 until placed).
//
//     lever.addAnalogAxis(0, 407, 410, -2, false);   // X on input 407, MP 410
//     lever.getAxis(0)->setDeflection(1.0);          // 971 to input 407
//
// The lever owns its axes, their wrappers and its buttons. Another axis
// index stores nothing; a button slot outside 0-5 is a failed check.
#ifndef HELVIKBASE_OPPANEL_OPPANELLEVER_H
#define HELVIKBASE_OPPANEL_OPPANELLEVER_H

#include <cstdint>
#include <memory>
#include <vector>

#include "HelvikBase/oppanel/SimLeverAxis.h"
#include "HelvikBase/oppanel/SimulatedOpPanelKey.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"

class OpPanelLever {
public:
    static constexpr std::int32_t kAxes = 3;
    static constexpr std::int32_t kButtons = 6;

    explicit OpPanelLever(const ZelString& name);
    ~OpPanelLever();
    OpPanelLever(const OpPanelLever&) = delete;
    OpPanelLever& operator=(const OpPanelLever&) = delete;

    // Takes the axis over and stores it wrapped as X (0), Y (1) or Z (2),
    // replacing an earlier one; another index deletes it unstored.
    void setAxis(std::int32_t index, SimulatedLeverAxis* axis);
    // X, Y, Z or null.
    SimulatedLeverAxisWrapper* getAxis(std::int32_t index) const;
    void addAnalogAxis(std::int32_t index, std::int32_t mainSignal, std::int32_t middleSignal,
                       std::int32_t twinSignal, bool inverted);
    void addDigitalAxis(std::int32_t index, std::int32_t positiveSignal, std::int32_t negativeSignal, bool inverted);
    // A DigInButton (row 0, column 0) on the digital input of the signal.
    void setButton(std::int32_t index, std::int32_t signal, std::int32_t bitmapId);
    SimulatedOpPanelKey* getButton(std::int32_t index) const;
    // Deflection 0 on every present axis.
    void resetAxes();

    const ZelString& getName() const { return m_name; }
    std::int32_t getLeft() const { return m_left; }
    std::int32_t getTop() const { return m_top; }
    void setPosition(std::int32_t left, std::int32_t top);

private:
    ZelVector<SimulatedOpPanelKey*> m_buttons;
    SimulatedLeverAxisWrapper* m_axes[kAxes] = {nullptr, nullptr, nullptr};
    std::int32_t m_left = -1;
    std::int32_t m_top = -1;
    ZelString m_name;
    std::vector<std::unique_ptr<SimulatedLeverAxis>> m_ownedAxes;
    std::vector<std::unique_ptr<SimulatedLeverAxisWrapper>> m_ownedWrappers;
};

#endif
