// kalder::KMConf: the Kalder machine's configuration, the one object that
// every part of the program asks which equipment and functions the rig has.
// Most queries answer fixed properties of this machine; those of the
// SYSCONF.TXT options forward to its KMConf1.
//
//     kalder::KMConf* conf = kalder::KMConf::instance();
//     if (conf->getDieselEngineType() == 2) { ... }
//
// The program's object is created once under the singleton mutex and lives
// to the end of the program; the options are filled while the
// configurations load, before the machine's processes run, and only read
// afterwards, from any thread.
#ifndef KMCONFIGURATION_KMCONF_H
#define KMCONFIGURATION_KMCONF_H

#include <memory>

#include "KMConfiguration/IKMConfiguration.h"
#include "KMConfiguration/KMConf1.h"

namespace kalder {

class KMConf final : public IKMConfiguration {
public:
    // The program's configuration, created on first use.
    static KMConf* instance();

    // A configuration of its own with its own KMConf1 in the configuration
    // list (the program uses instance()).
    KMConf();
    ~KMConf();

    const KMConf1& options() const { return *m_options; }
    KMConf1& options() { return *m_options; }

    // Answers true unless USE_VARDEN is set; then SYSCONF.TXT must configure
    // the CCI (CCI_1 not 0).
    bool isConfigurationValid() const override;
    std::int64_t getIoVariantMask(long moduleIndex) const override;
    bool useRemoteGearOutputs() const override { return false; }
    bool hasThreeGears() const override { return false; }
    bool hasHydCompactAndMechGearbox() const override { return false; }
    bool useLaserLengthSensor() const override { return false; }
    bool hasLubeMotor() const override { return true; }
    bool useFastTraverseUpMaxCurrent() const override { return false; }
    long getMachineType() const override { return 1; }
    long getDriveType() const override { return 0; }
    bool isRotationDirectionSupervised() const override { return false; }
    bool hasGearRestriction() const override { return false; }
    bool allowsHigherGears() const override { return false; }
    bool hasLubePump() const override { return true; }
    long getWrenchArrangement() const override { return 3; }
    bool isOption15Set() const override { return false; }
    bool isOption16Set() const override { return false; }
    bool useMechGearboxForHydDrive() const override { return false; }
    bool useHydCompactGearbox() const override { return false; }
    bool useBothHydDriveGearboxes() const override { return false; }
    bool hasBailingPump() const override { return true; }
    long getDriveVariant() const override { return 1; }
    long getThrustMotorLayout() const override { return 0; }
    bool isOption23Set() const override { return false; }
    bool isOption24Set() const override { return false; }
    bool isOption25Set() const override { return false; }
    bool isOption26Set() const override { return false; }
    bool isAutoThreadingUsed() const override { return m_options->isAutoThreadingUsed(); }
    bool isOption28Set() const override { return false; }
    bool isAutoDrillingUsed() const override { return m_options->isAutoDrillingUsed(); }
    bool useDualPulseRpmSensor() const override { return true; }
    bool isOption31Set() const override { return false; }
    bool isOption32Set() const override { return false; }
    bool isOption33Set() const override { return false; }
    bool isOption34Set() const override { return false; }
    bool isDrillLeverFeedInverted() const override { return true; }
    bool isCrossheadLengthSensorUsed() const override { return true; }
    bool isCrossheadSecondSensorUsed() const override { return false; }
    bool isMwdUsed() const override { return m_options->isMwdUsed(); }
    bool isOption39Set() const override { return false; }
    bool isOption40Set() const override { return false; }
    bool isDrillFeedControlUsed() const override { return m_options->isDrillFeedControlUsed(); }
    bool isOption42Set() const override { return false; }
    bool keepsThrustAuxValve() const override { return true; }
    bool isOption44Set() const override { return true; }
    bool isOption45Set() const override { return false; }
    bool isOption46Set() const override { return false; }
    bool isOption47Set() const override { return true; }
    bool isOption48Set() const override { return false; }
    bool isOption49Set() const override { return true; }
    bool isOption50Set() const override { return false; }
    bool isOption51Set() const override { return true; }
    bool isOption52Set() const override { return false; }
    bool isOilLeakDetectionUsed() const override { return m_options->isOilLeakDetectionUsed(); }
    bool isOption54Set() const override { return false; }
    bool isOption55Set() const override { return false; }
    bool isOption56Set() const override { return false; }
    bool isCardLoginUsed() const override { return m_options->isCardLoginUsed(); }
    bool isOption58Set() const override { return false; }
    bool isOption59Set() const override { return false; }
    bool isVardenUsed() const override { return m_options->isVardenUsed(); }
    bool isLubeLowTempSystemUsed() const override { return m_options->isLubeLowTempSystemUsed(); }
    bool isAustraliaAlarmsUsed() const override { return m_options->isAustraliaAlarmsUsed(); }
    bool isAirCompressorUsed() const override { return m_options->isAirCompressorUsed(); }
    // Flags: engine fitted, false, true, true, unchanged, engine type 2.
    void getDieselEngineInfo(DieselEngineInfo& info) const override;
    long getDieselEngineType() const override { return m_options->getDieselEngineType(); }
    bool isPipeloaderPlungeMechanismUsed() const override { return m_options->isPipeloaderPlungeMechanismUsed(); }
    bool isOption67Set() const override { return false; }
    long getWaterSystemType() const override { return m_options->getWaterSystemType(); }
    long getLubeSystemType() const override { return m_options->getLubeSystemType(); }

private:
    std::unique_ptr<KMConf1> m_options;
};

} // namespace kalder

#endif
