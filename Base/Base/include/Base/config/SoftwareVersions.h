// SoftwareVersions: the version texts that log headers, dumps and the
// machine information show, over the SYSTEM_SW_VERSION configuration and
// the version items (BootLoadedVersion.h). The platform kind is the version
// format: 3 (seven characters) or 4 (free text, the PC platform).
#ifndef BASE_CONFIG_SOFTWAREVERSIONS_H
#define BASE_CONFIG_SOFTWAREVERSIONS_H

#include <cstdint>

#include "ZelBasic/ZelString.h"

class DataBaseAccess;
class VersionConfiguration;

class SoftwareVersions {
public:
    // Over the set's SYSTEM_SW_VERSION configuration and a database handle
    // (neither owned).
    SoftwareVersions(VersionConfiguration& systemVersion, DataBaseAccess& database);

    // Kind 4: the text; kind 3: the seven characters c1..c7 as c1, c2, c3
    // (each only when not blank), c4, ".", c5, then c6 and c7 (each only
    // when not blank); another kind leaves the text unchanged.
    ZelString& getSystemVersion(ZelString& text) const;
    // The same text of any version configuration, without a database.
    static ZelString& versionText(const VersionConfiguration& version, ZelString& text);
    // "0.0" when the module has none.
    ZelString& getModuleVersionText(std::int32_t moduleNumber, ZelString& text) const;
    // Kind 3: "%d" of the module's DB_CODE_REVISION element; else "-1.0".
    ZelString& getModuleRevisionText(std::int32_t moduleNumber, ZelString& text) const;
    // The boot-loaded versions and the own application version into their
    // items.
    void loadVersions();

    static void setPlatformKind(std::int32_t kind);
    static std::int32_t getPlatformKind();

private:
    VersionConfiguration& m_systemVersion;
    DataBaseAccess& m_database;
};

#endif
