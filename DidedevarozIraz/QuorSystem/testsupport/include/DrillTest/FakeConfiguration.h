// A machine configuration for tests: every query answers what the test set
// by its name (set("hasLubeMotor", 1)), 0 or false when unset.
#ifndef DRILLTEST_FAKECONFIGURATION_H
#define DRILLTEST_FAKECONFIGURATION_H

#include <cstdint>
#include <map>
#include <string>

#include "RBInterface/IConfiguration.h"

namespace rb::test {

// Answers come from one map keyed by the query's name, so each query is independent: setting
// "useBothHydDriveGearboxes" leaves useHydCompactGearbox() false until that is set too. A test has
// to set every query its code path depends on. The map has no lock, so set the values before
// another thread starts to ask.
class FakeConfiguration : public IConfiguration {
public:
    FakeConfiguration() = default;
    virtual ~FakeConfiguration() = default;

    // The name must match the method's name exactly, including case. A misspelt name is stored
    // without complaint, and the real query goes on answering 0 or false. Setting a name again
    // replaces its value, and set(name, 0) has the same effect as never having set it.
    void set(const std::string& query, long value) { m_values[query] = value; }

    // False until set, like the other flags, so a test of code that first asks for a valid
    // configuration needs set("isConfigurationValid", 1).
    bool isConfigurationValid() const override { return flag("isConfigurationValid"); }
    // The argument is ignored, so one stored mask answers for whatever value is passed. It is held
    // as a long, so where long has 32 bits a wider mask does not fit.
    std::int64_t getIoVariantMask(long) const override { return static_cast<std::int64_t>(number("getIoVariantMask")); }
    bool useRemoteGearOutputs() const override { return flag("useRemoteGearOutputs"); }
    bool hasThreeGears() const override { return flag("hasThreeGears"); }
    bool hasHydCompactAndMechGearbox() const override { return flag("hasHydCompactAndMechGearbox"); }
    bool useLaserLengthSensor() const override { return flag("useLaserLengthSensor"); }
    bool hasLubeMotor() const override { return flag("hasLubeMotor"); }
    bool useFastTraverseUpMaxCurrent() const override { return flag("useFastTraverseUpMaxCurrent"); }
    // Numeric queries return the stored value unchanged: after set("getMachineType", 3) this gives
    // 3. Unset, it gives 0, which the code under test takes as a real machine type value and not
    // as "unknown".
    long getMachineType() const override { return static_cast<long>(number("getMachineType")); }
    long getDriveType() const override { return static_cast<long>(number("getDriveType")); }
    bool isRotationDirectionSupervised() const override { return flag("isRotationDirectionSupervised"); }
    bool hasGearRestriction() const override { return flag("hasGearRestriction"); }
    bool allowsHigherGears() const override { return flag("allowsHigherGears"); }
    bool hasLubePump() const override { return flag("hasLubePump"); }
    long getWrenchArrangement() const override { return static_cast<long>(number("getWrenchArrangement")); }
    // The numbered options follow the same rule as the named ones. The text passed to flag() has
    // to repeat the method's name, because that text is the key a test uses; when a query is added
    // or renamed, change both together.
    bool isOption15Set() const override { return flag("isOption15Set"); }
    bool isOption16Set() const override { return flag("isOption16Set"); }
    bool useMechGearboxForHydDrive() const override { return flag("useMechGearboxForHydDrive"); }
    bool useHydCompactGearbox() const override { return flag("useHydCompactGearbox"); }
    bool useBothHydDriveGearboxes() const override { return flag("useBothHydDriveGearboxes"); }
    bool hasBailingPump() const override { return flag("hasBailingPump"); }
    long getDriveVariant() const override { return static_cast<long>(number("getDriveVariant")); }
    long getThrustMotorLayout() const override { return static_cast<long>(number("getThrustMotorLayout")); }
    bool isOption23Set() const override { return flag("isOption23Set"); }
    bool isOption24Set() const override { return flag("isOption24Set"); }
    bool isOption25Set() const override { return flag("isOption25Set"); }
    bool isOption26Set() const override { return flag("isOption26Set"); }
    bool isAutoThreadingUsed() const override { return flag("isAutoThreadingUsed"); }
    bool isOption28Set() const override { return flag("isOption28Set"); }
    bool isAutoDrillingUsed() const override { return flag("isAutoDrillingUsed"); }
    bool useDualPulseRpmSensor() const override { return flag("useDualPulseRpmSensor"); }
    bool isOption31Set() const override { return flag("isOption31Set"); }
    bool isOption32Set() const override { return flag("isOption32Set"); }
    bool isOption33Set() const override { return flag("isOption33Set"); }
    bool isOption34Set() const override { return flag("isOption34Set"); }
    bool isDrillLeverFeedInverted() const override { return flag("isDrillLeverFeedInverted"); }
    bool isCrossheadLengthSensorUsed() const override { return flag("isCrossheadLengthSensorUsed"); }
    bool isCrossheadSecondSensorUsed() const override { return flag("isCrossheadSecondSensorUsed"); }
    bool isMwdUsed() const override { return flag("isMwdUsed"); }
    bool isOption39Set() const override { return flag("isOption39Set"); }
    bool isOption40Set() const override { return flag("isOption40Set"); }
    bool isDrillFeedControlUsed() const override { return flag("isDrillFeedControlUsed"); }
    bool isOption42Set() const override { return flag("isOption42Set"); }
    bool keepsThrustAuxValve() const override { return flag("keepsThrustAuxValve"); }
    bool isOption44Set() const override { return flag("isOption44Set"); }
    bool isOption45Set() const override { return flag("isOption45Set"); }
    bool isOption46Set() const override { return flag("isOption46Set"); }
    bool isOption47Set() const override { return flag("isOption47Set"); }
    bool isOption48Set() const override { return flag("isOption48Set"); }
    bool isOption49Set() const override { return flag("isOption49Set"); }
    bool isOption50Set() const override { return flag("isOption50Set"); }
    bool isOption51Set() const override { return flag("isOption51Set"); }
    bool isOption52Set() const override { return flag("isOption52Set"); }
    bool isOilLeakDetectionUsed() const override { return flag("isOilLeakDetectionUsed"); }
    bool isOption54Set() const override { return flag("isOption54Set"); }
    bool isOption55Set() const override { return flag("isOption55Set"); }
    bool isOption56Set() const override { return flag("isOption56Set"); }
    bool isCardLoginUsed() const override { return flag("isCardLoginUsed"); }
    bool isOption58Set() const override { return flag("isOption58Set"); }
    bool isOption59Set() const override { return flag("isOption59Set"); }
    bool isVardenUsed() const override { return flag("isVardenUsed"); }
    bool isLubeLowTempSystemUsed() const override { return flag("isLubeLowTempSystemUsed"); }
    bool isAustraliaAlarmsUsed() const override { return flag("isAustraliaAlarmsUsed"); }
    bool isAirCompressorUsed() const override { return flag("isAirCompressorUsed"); }

private:
    // Common lookup behind all the queries; the key is the text handed in by the query method.
    long number(const char* query) const
    {
        // find() and not operator[], which would insert a missing name and so cannot be used in a
        // const method.
        const auto found = m_values.find(query);
        return found == m_values.end() ? 0 : found->second;
    }
    // Any value other than 0 counts as true, so 1, 2 and -1 all switch a flag on.
    bool flag(const char* query) const { return number(query) != 0; }

    // Holds just the names a test has set; a missing name reads as 0.
    std::map<std::string, long> m_values;
};

} // namespace rb::test

#endif
