#include "IREDES/IREDESDefines.h"

#include <cstdio>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace iredes {

const char* const IREDESDefines::kDrillRigNamespace = "http://www.iredes.org/xml/DrillRig";
const char* const IREDESDefines::kIredesNamespace = "http://www.iredes.org/xml";
const char* const IREDESDefines::kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

namespace {

const char* const kIredesVersionTexts[IREDESDefines::kVersionCount] = {"V 1.0", "V 1.2", "V 1.2VO"};
const char* const kIredesSchemaPaths[IREDESDefines::kVersionCount] = {
    "C:\\Iredes\\V1.0\\xml\\DrillRig-DR\\DrillRig.xsd", "C:\\Iredes\\IR_V1.2.3\\xml\\DR-DrillRig_V1.2\\DrillRig.xsd",
    "C:\\Iredes\\IR_V1.2.3\\xml\\DR-DrillRig_V1.2\\DrillRig.xsd"};

ZelVector<ZelString> iredesTable(std::initializer_list<const char*> texts)
{
    ZelVector<ZelString> table(static_cast<std::int32_t>(texts.size()), ZelString(""));
    std::int32_t i = 0;
    for (const char* text : texts) {
        table[i++] = text;
    }
    return table;
}

} // namespace

IREDESDefines& IREDESDefines::instance()
{
    return *Singleton<IREDESDefines>::getInstance();
}

IREDESDefines::IREDESDefines(zel::time::ILocalClock* clock)
    : m_mutex("IREDESDefines"),
      m_genHeads{DATAGenHead(&m_useDRPPlan.genHead, clock), DATAGenHead(&m_useDRPPlan.genHead, clock),
                 DATAGenHead(&m_useDRPPlan.genHead, clock)},
      m_genTrailer(&m_useDRPPlan.genTrailer),
      m_bitTypeNames(iredesTable({"Others", "Button", "Cross", "Reaming", "Undefined"})),
      m_sideNames(iredesTable({"L", "R"})),
      m_aimingNames(iredesTable({"Undefined", "Manual Aiming", "Laser Line"})),
      m_holeResultNames(iredesTable({"Undrilled", "Success", "Success", "Fail", "Fail", "", "", "", ""})),
      m_holeTypeNames(iredesTable({"Undefined", "Reference", "CutHole", "ReamingHole", "KaldersHole", "BoltHole",
                                   "SecondContour", "Bottom", "Contour", "Grout", "Probe", "Undefined", "InjectionHole",
                                   "Casing", "Spiling", "Cleaning", "Others"})),
      m_boltTypeNames(
          iredesTable({"Grouted/rebar", "Grouted/CT", "Grouted/resin", "Friction/Grivano", "Friction/Splitset",
                       "Pretensioned/Grouted", "Pretensioned/nongrouted", "Cable/single", "Cable/bulp"}))
{
    for (int v = 0; v < kVersionCount; ++v) {
        m_genHeads[v].m_versionText = kIredesVersionTexts[v];
        m_genHeads[v].m_secondVersionText = kIredesVersionTexts[v];

        ZelVector<ZelString>& namespaces = m_namespaceTable[v];
        namespaces.setSize(kNamespaceEntries);
        namespaces[0] = kDrillRigNamespace;
        namespaces[1] = kIredesNamespace;
        namespaces[2] = kSchemaInstanceNamespace;
        ZelString location(kDrillRigNamespace);
        location += " ";
        location += kIredesSchemaPaths[v];
        namespaces[3] = location;
        for (int i = 4; i <= 7; ++i) {
            namespaces[i] = kIredesVersionTexts[v];
        }
        namespaces[8] = v == 0 ? "" : "opt";
        namespaces[9] = "";

        ZelVector<ZelString>& versions = m_versionTable[v];
        versions.setSize(kVersionEntries);
        versions[0] = kIredesVersionTexts[v];
        versions[1] = kIredesVersionTexts[v];
        for (int i = 2; i < kVersionEntries; ++i) {
            versions[i] = "";
        }
    }
}

int IREDESDefines::checked(int version)
{
    if (version < 0 || version >= kVersionCount) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, version);
        return 0;
    }
    return version;
}

void IREDESDefines::setVersion(int version)
{
    m_mutex.lock();
    m_version = version;
    m_mutex.unlock();
    if (version < 0 || version >= kVersionCount) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, version);
    }
}

void IREDESDefines::getGenHead(DATAGenHead& head)
{
    m_mutex.lock();
    head = m_genHeads[checked(m_version)];
    m_mutex.unlock();
    head.stampNow();
}

void IREDESDefines::setGenHead(const DATAGenHead& head)
{
    m_mutex.lock();
    for (int v = 0; v < kVersionCount; ++v) {
        m_genHeads[v] = head;
        m_genHeads[v].m_versionText = m_versionTable[v][0];
        m_genHeads[v].m_secondVersionText = m_versionTable[v][0];
    }
    m_mutex.unlock();
}

void configureRigIredes(IREDESDefines& defines, const ZelString& softwareVersion, long serialHigh, long serialLow,
                        bool useMwd)
{
    defines.setVersion(1);
    DATAGenHead head(nullptr);
    defines.getGenHead(head);
    head.m_equipmentInfo.softwareVersion = softwareVersion;
    head.m_equipmentInfo.manufacturer = "Ostrand";
    head.m_equipmentInfo.machineType = "Kalder machine";
    char serial[24];
    std::snprintf(serial, sizeof serial, "%04ld%06ld", serialHigh, serialLow);
    head.m_equipmentInfo.serialNumber = serial;
    defines.setGenHead(head);
    if (useMwd) {
        USEDRMWD use = defines.getUseDRMWD();
        use.typeFlags.set(2, true);
        use.siteHead.flags.set(1, false);
        use.siteHead.flags.set(2, true);
        for (std::size_t k : {5, 7, 8, 9, 13, 17, 26, 27, 28}) {
            use.mwdFlags.set(k, true);
        }
        use.mwdFlags.set(6, false);
        defines.setUseDRMWD(use);
    }
}

} // namespace iredes
