// rb::IConfiguration: what the drilling libraries ask of the machine they
// run on. Every query takes no argument except the I/O variant mask and
// answers a fixed property of the machine or one of its SYSCONF.TXT
// options. The operations keep their slot order; the machine's
// configuration implements them.
//
// The object lives for the whole program and is never destroyed through
// this interface, so the destructor is protected and not virtual.
#ifndef RBINTERFACE_ICONFIGURATION_H
#define RBINTERFACE_ICONFIGURATION_H

#include <cstdint>

namespace rb {

class IConfiguration {
public:
    IConfiguration(const IConfiguration&) = delete;
    IConfiguration& operator=(const IConfiguration&) = delete;

    // Whether the options fit the modules that SYSCONF.TXT configures.
    virtual bool isConfigurationValid() const = 0;
    // The I/O variant set of the unit of this module index (-1: none).
    virtual std::int64_t getIoVariantMask(long moduleIndex) const = 0;
    // The remote-control gear outputs are driven.
    virtual bool useRemoteGearOutputs() const = 0;
    // The mechanical and the hydraulic gearbox combine into three gears.
    virtual bool hasThreeGears() const = 0;
    virtual bool hasHydCompactAndMechGearbox() const = 0;
    // The crosshead position comes from the laser length sensor.
    virtual bool useLaserLengthSensor() const = 0;
    virtual bool hasLubeMotor() const = 0;
    // Fast traverse has a maximum current of its own upwards.
    virtual bool useFastTraverseUpMaxCurrent() const = 0;
    virtual long getMachineType() const = 0;
    // 0 hydraulic drive, 1 electric drive with frequency converter.
    virtual long getDriveType() const = 0;
    virtual bool isRotationDirectionSupervised() const = 0;
    virtual bool hasGearRestriction() const = 0;
    virtual bool allowsHigherGears() const = 0;
    virtual bool hasLubePump() const = 0;
    // 1 worktable wrench, 2 drivehead wrench, 3 both.
    virtual long getWrenchArrangement() const = 0;
    virtual bool isOption15Set() const = 0;
    virtual bool isOption16Set() const = 0;
    virtual bool useMechGearboxForHydDrive() const = 0;
    virtual bool useHydCompactGearbox() const = 0;
    virtual bool useBothHydDriveGearboxes() const = 0;
    virtual bool hasBailingPump() const = 0;
    // The code that selects the hydraulic drive efficiencies.
    virtual long getDriveVariant() const = 0;
    // 0, 1 or 2: the layout of the thrust motors.
    virtual long getThrustMotorLayout() const = 0;
    virtual bool isOption23Set() const = 0;
    virtual bool isOption24Set() const = 0;
    virtual bool isOption25Set() const = 0;
    virtual bool isOption26Set() const = 0;
    virtual bool isAutoThreadingUsed() const = 0;
    virtual bool isOption28Set() const = 0;
    virtual bool isAutoDrillingUsed() const = 0;
    // The hydraulic motor speed comes from the dual pulse speed sensor.
    virtual bool useDualPulseRpmSensor() const = 0;
    virtual bool isOption31Set() const = 0;
    virtual bool isOption32Set() const = 0;
    virtual bool isOption33Set() const = 0;
    virtual bool isOption34Set() const = 0;
    // Feed lever forward means feed down.
    virtual bool isDrillLeverFeedInverted() const = 0;
    // The crosshead position comes from the length sensor.
    virtual bool isCrossheadLengthSensorUsed() const = 0;
    // The second crosshead position source.
    virtual bool isCrossheadSecondSensorUsed() const = 0;
    virtual bool isMwdUsed() const = 0;
    virtual bool isOption39Set() const = 0;
    virtual bool isOption40Set() const = 0;
    virtual bool isDrillFeedControlUsed() const = 0;
    virtual bool isOption42Set() const = 0;
    // The thrust motor keeps the auxiliary valve open while it runs.
    virtual bool keepsThrustAuxValve() const = 0;
    virtual bool isOption44Set() const = 0;
    virtual bool isOption45Set() const = 0;
    virtual bool isOption46Set() const = 0;
    virtual bool isOption47Set() const = 0;
    virtual bool isOption48Set() const = 0;
    virtual bool isOption49Set() const = 0;
    virtual bool isOption50Set() const = 0;
    virtual bool isOption51Set() const = 0;
    virtual bool isOption52Set() const = 0;
    virtual bool isOilLeakDetectionUsed() const = 0;
    virtual bool isOption54Set() const = 0;
    virtual bool isOption55Set() const = 0;
    virtual bool isOption56Set() const = 0;
    virtual bool isCardLoginUsed() const = 0;
    virtual bool isOption58Set() const = 0;
    virtual bool isOption59Set() const = 0;
    virtual bool isVardenUsed() const = 0;
    virtual bool isLubeLowTempSystemUsed() const = 0;
    virtual bool isAustraliaAlarmsUsed() const = 0;
    virtual bool isAirCompressorUsed() const = 0;

protected:
    IConfiguration() = default;
    ~IConfiguration() = default;
};

} // namespace rb

#endif
