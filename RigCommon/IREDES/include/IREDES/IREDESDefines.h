// iredes::IREDESDefines: the process-wide registry of the rig's IREDES
// DrillRig settings: the use records of the document types (drill plan and
// its preview, measure-while-drilling, MWG, performance, laser line, tunnel
// line), one general header per IREDES version and the general trailer
// (governed by the drill plan's use records), the selected version, and the
// value tables of the standard's enumerations with the namespace
// identifiers and version texts of each version:
//
//     version 0 "V 1.0", 1 "V 1.2", 2 "V 1.2VO"
//
// setVersion, getGenHead and setGenHead are serialised by the registry's
// mutex; the reference of getUseDRMWD is the registry's own record and is
// not guarded.
//
//     IREDESDefines& defines = IREDESDefines::instance();
//     defines.setVersion(1);
//     DATAGenHead head(nullptr);
//     defines.getGenHead(head);   // "V 1.2", stamped now
#ifndef IREDES_IREDESDEFINES_H
#define IREDES_IREDESDEFINES_H

#include <array>

#include "Hw/ZelMutex.h"
#include "IREDES/IREDESData.h"
#include "IREDES/IREDESUse.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"

namespace iredes {

class IREDESDefines {
public:
    static constexpr int kVersionCount = 3;
    static constexpr int kNamespaceEntries = 10;
    static constexpr int kVersionEntries = 5;

    // The published namespace identifiers, the same for every version.
    static const char* const kDrillRigNamespace;
    static const char* const kIredesNamespace;
    static const char* const kSchemaInstanceNamespace;

    // The process's registry, made on first use under the singleton mutex.
    static IREDESDefines& instance();

    // Headers stamped on the clock (null: the process-wide local clock).
    explicit IREDESDefines(zel::time::ILocalClock* clock = nullptr);
    IREDESDefines(const IREDESDefines&) = delete;
    IREDESDefines& operator=(const IREDESDefines&) = delete;

    // 0, 1 or 2; any other value is a failed check and is kept.
    void setVersion(int version);
    // The header of the selected version (index 0 for a bad one, with a
    // failed check), stamped with the local time now.
    void getGenHead(DATAGenHead& head);
    // The contents of all three headers, each keeping its version texts.
    void setGenHead(const DATAGenHead& head);
    USEDRMWD& getUseDRMWD() { return m_useDRMWD; }
    void setUseDRMWD(const USEDRMWD& use) { m_useDRMWD = use; }

    const ZelVector<ZelString>& getHoleTypeNames() const { return m_holeTypeNames; }
    const ZelVector<ZelString>& getBitTypeNames() const { return m_bitTypeNames; }
    const ZelVector<ZelString>& getSideNames() const { return m_sideNames; }
    const ZelVector<ZelString>& getAimingNames() const { return m_aimingNames; }
    const ZelVector<ZelString>& getHoleResultNames() const { return m_holeResultNames; }
    const ZelVector<ZelString>& getBoltTypeNames() const { return m_boltTypeNames; }
    // The entries of a version (0 to 2).
    const ZelVector<ZelString>& getNamespaces(int version) const { return m_namespaceTable[checked(version)]; }
    const ZelVector<ZelString>& getVersionTexts(int version) const { return m_versionTable[checked(version)]; }
    const USEDRPPlan& getUseDRPPlan() const { return m_useDRPPlan; }

private:
    static int checked(int version);

    USEDRMWG m_useDRMWG;
    ZelMutex m_mutex;
    USEDRTunnelLine m_useDRTunnelLine;
    USEDRLaserLine m_useDRLaserLine;
    USEDRPPlan m_useDRPPlan;
    std::array<DATAGenHead, kVersionCount> m_genHeads;
    DATAGenTrailer m_genTrailer;
    ZelVector<ZelString> m_bitTypeNames;
    ZelVector<ZelString> m_sideNames;
    ZelVector<ZelString> m_aimingNames;
    std::array<ZelVector<ZelString>, kVersionCount> m_namespaceTable;
    ZelVector<ZelString> m_holeResultNames;
    ZelVector<ZelString> m_holeTypeNames;
    ZelVector<ZelString> m_boltTypeNames;
    std::array<ZelVector<ZelString>, kVersionCount> m_versionTable;
    USEDRPPlanPreView m_useDRPPlanPreView;
    USEDRMWD m_useDRMWD;
    USEDRPPerf m_useDRPPerf;
    int m_version = 0;
};

// The machine start-up's settings: version 1, the equipment information of
// the header (software version, "Ostrand", "Kalder machine", the serial
// number "%04d%06d" of the high and low parts) and, with the
// measure-while-drilling option, its use flags.
void configureRigIredes(IREDESDefines& defines, const ZelString& softwareVersion, long serialHigh, long serialLow,
                        bool useMwd);

} // namespace iredes

#endif
