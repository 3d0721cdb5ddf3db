// A machine configuration for the drive tests: the fields below answer
// their queries, the I/O variant mask is -1 and every other query answers
// false or 0 (a FakeConfiguration the test sets nothing in).
#ifndef GEARBOXTEST_TESTCONFIGURATION_H
#define GEARBOXTEST_TESTCONFIGURATION_H

#include <cstdint>

#include "DrillTest/FakeConfiguration.h"

namespace rb::test {

// Each query reads its field anew, so a test may change a field at any time and the next query
// sees it; code that has kept an earlier answer does not. The fields are independent and
// unchecked, so a test must itself choose a combination that makes sense.
class TestConfiguration : public FakeConfiguration {
public:
    // As a 64-bit value, -1 has all bits set, so a test of any single variant bit succeeds,
    // whichever argument is passed.
    std::int64_t getIoVariantMask(long) const override { return -1; }
    bool useRemoteGearOutputs() const override { return useRemoteGearOutputsValue; }
    bool hasThreeGears() const override { return hasThreeGearsValue; }
    bool hasHydCompactAndMechGearbox() const override { return hasHydCompactAndMechGearboxValue; }
    bool useLaserLengthSensor() const override { return useLaserLengthSensorValue; }
    bool useFastTraverseUpMaxCurrent() const override { return useFastTraverseUpMaxCurrentValue; }
    long getDriveType() const override { return getDriveTypeValue; }
    bool useMechGearboxForHydDrive() const override { return useMechGearboxForHydDriveValue; }
    bool useHydCompactGearbox() const override { return useHydCompactGearboxValue; }
    long getDriveVariant() const override { return getDriveVariantValue; }
    bool useDualPulseRpmSensor() const override { return useDualPulseRpmSensorValue; }
    bool isCrossheadLengthSensorUsed() const override { return isCrossheadLengthSensorUsedValue; }

    // Left alone, these fields answer false or 0, so a test sets only those its case depends on.
    bool useRemoteGearOutputsValue = false;
    bool hasThreeGearsValue = false;
    bool hasHydCompactAndMechGearboxValue = false;
    bool useLaserLengthSensorValue = false;
    bool useFastTraverseUpMaxCurrentValue = false;
    long getDriveTypeValue = 0;
    bool useMechGearboxForHydDriveValue = false;
    bool useHydCompactGearboxValue = false;
    long getDriveVariantValue = 0;
    bool useDualPulseRpmSensorValue = false;
    bool isCrossheadLengthSensorUsedValue = false;
};

} // namespace rb::test

#endif
