// A machine configuration for the drive tests: every query answers false
// or 0 except the fields below, which the test sets.
#ifndef GEARBOXTEST_TESTCONFIGURATION_H
#define GEARBOXTEST_TESTCONFIGURATION_H

#include "RBInterface/IConfiguration.h"

namespace rb {
namespace test {

class TestConfiguration : public IConfiguration {
public:
    TestConfiguration() = default;

    bool isConfigurationValid() const override { return false; }
    std::int64_t getIoVariantMask(long) const override { return -1; }
    bool useRemoteGearOutputs() const override { return useRemoteGearOutputsValue; }
    bool hasThreeGears() const override { return hasThreeGearsValue; }
    bool hasHydCompactAndMechGearbox() const override { return hasHydCompactAndMechGearboxValue; }
    bool useLaserLengthSensor() const override { return useLaserLengthSensorValue; }
    bool hasLubeMotor() const override { return false; }
    bool useFastTraverseUpMaxCurrent() const override { return useFastTraverseUpMaxCurrentValue; }
    long getMachineType() const override { return 0; }
    long getDriveType() const override { return getDriveTypeValue; }
    bool isRotationDirectionSupervised() const override { return false; }
    bool hasGearRestriction() const override { return false; }
    bool allowsHigherGears() const override { return false; }
    bool hasLubePump() const override { return false; }
    long getWrenchArrangement() const override { return 0; }
    bool isOption15Set() const override { return false; }
    bool isOption16Set() const override { return false; }
    bool useMechGearboxForHydDrive() const override { return useMechGearboxForHydDriveValue; }
    bool useHydCompactGearbox() const override { return useHydCompactGearboxValue; }
    bool useBothHydDriveGearboxes() const override { return false; }
    bool hasBailingPump() const override { return false; }
    long getDriveVariant() const override { return getDriveVariantValue; }
    long getThrustMotorLayout() const override { return 0; }
    bool isOption23Set() const override { return false; }
    bool isOption24Set() const override { return false; }
    bool isOption25Set() const override { return false; }
    bool isOption26Set() const override { return false; }
    bool isAutoThreadingUsed() const override { return false; }
    bool isOption28Set() const override { return false; }
    bool isAutoDrillingUsed() const override { return false; }
    bool useDualPulseRpmSensor() const override { return useDualPulseRpmSensorValue; }
    bool isOption31Set() const override { return false; }
    bool isOption32Set() const override { return false; }
    bool isOption33Set() const override { return false; }
    bool isOption34Set() const override { return false; }
    bool isDrillLeverFeedInverted() const override { return false; }
    bool isCrossheadLengthSensorUsed() const override { return isCrossheadLengthSensorUsedValue; }
    bool isCrossheadSecondSensorUsed() const override { return false; }
    bool isMwdUsed() const override { return false; }
    bool isOption39Set() const override { return false; }
    bool isOption40Set() const override { return false; }
    bool isDrillFeedControlUsed() const override { return false; }
    bool isOption42Set() const override { return false; }
    bool keepsThrustAuxValve() const override { return false; }
    bool isOption44Set() const override { return false; }
    bool isOption45Set() const override { return false; }
    bool isOption46Set() const override { return false; }
    bool isOption47Set() const override { return false; }
    bool isOption48Set() const override { return false; }
    bool isOption49Set() const override { return false; }
    bool isOption50Set() const override { return false; }
    bool isOption51Set() const override { return false; }
    bool isOption52Set() const override { return false; }
    bool isOilLeakDetectionUsed() const override { return false; }
    bool isOption54Set() const override { return false; }
    bool isOption55Set() const override { return false; }
    bool isOption56Set() const override { return false; }
    bool isCardLoginUsed() const override { return false; }
    bool isOption58Set() const override { return false; }
    bool isOption59Set() const override { return false; }
    bool isVardenUsed() const override { return false; }
    bool isLubeLowTempSystemUsed() const override { return false; }
    bool isAustraliaAlarmsUsed() const override { return false; }
    bool isAirCompressorUsed() const override { return false; }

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

} // namespace test
} // namespace rb

#endif
