// rb::ChuckRotationMeasurement: the chuck's rotation since a reference
// count of the pulse counter: counted pulses x direction / (pulses per
// revolution x total gear ratio); 0 while no gear is engaged. The counter
// is a wrapping signed 32-bit count, so the difference to the reference is
// taken modulo 2^32 in either sense of counting.
#ifndef PERIPHERALDEVICES_CHUCKROTATIONMEASUREMENT_H
#define PERIPHERALDEVICES_CHUCKROTATIONMEASUREMENT_H

#include <cstdint>

#include "Gearbox/IGearControl.h"
#include "PeripheralDevices/IChuckRotationMeasurement.h"
#include "PeripheralDevices/IDualPulseRpmSensorHandler.h"

namespace rb {

class ChuckRotationMeasurement : public IChuckRotationMeasurement {
public:
    // Neither may be null (zel::assert::AssertNotNullFailure).
    ChuckRotationMeasurement(IDualPulseRpmSensorHandler* pulses, gearbox::IGearControl* gearControl);

    void reset() override;
    double getDegreesCountingDown() const override { return getRevolutionsCountingDown() * 360.0; }
    double getDegreesCountingUp() const override { return getRevolutionsCountingUp() * 360.0; }
    double getRevolutionsCountingDown() const override { return revolutionsSinceReference(120); }
    double getRevolutionsCountingUp() const override { return revolutionsSinceReference(160); }

private:
    // Pulses counted since the reference; false when the count is no
    // 32-bit value.
    bool pulsesSinceReference(std::int32_t& pulses) const;
    double revolutions(std::int32_t pulses) const;
    // A count that is no 32-bit value gives 0 and a failed check on reportLine.
    double revolutionsSinceReference(std::int32_t reportLine) const;

    IDualPulseRpmSensorHandler* m_pPulses;
    gearbox::IGearControl* m_pGearControl;
    double m_reference = 0.0;
};

} // namespace rb

#endif
