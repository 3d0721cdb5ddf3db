/*
 * Gives version and revision texts for the system and for single modules. loadVersions has the
 * boot and application versions written to the database, and the module queries read them from
 * there, so they return fallback texts until that has happened. The platform kind is the same
 * number as the version format.
 */
#include "Base/config/SoftwareVersions.h"

#include "Base/config/BootLoadedVersion.h"
#include "Base/config/VersionConfiguration.h"
#include "Base/items/BaseDbTable.h"
#include "ZelGeneral/database/DataBaseAccess.h"

SoftwareVersions::SoftwareVersions(VersionConfiguration& systemVersion, DataBaseAccess& database)
    : m_systemVersion(systemVersion), m_database(database)
{
}

ZelString& SoftwareVersions::getSystemVersion(ZelString& text) const
{
    return versionText(m_systemVersion, text);
}

ZelString& SoftwareVersions::versionText(const VersionConfiguration& version, ZelString& text)
{
    if (version.getFormat() == 4) {
        text = version.getVersion();
        return text;
    }
    if (version.getFormat() != 3) {
        // With another format the caller's text comes back unchanged.
        return text;
    }
    text.clear();
    for (std::int32_t i = 0; i < VersionConfiguration::kCharacters; ++i) {
        const char c = static_cast<char>(version.getItem(i).value);
        // Positions 3 and 4, on either side of the point, are kept even when blank; elsewhere
        // blanks are dropped. Three blanks followed by 3, 2 and 1 give "3.21".
        const bool optional = i < 3 || i > 4;
        if (!optional || c != ' ') {
            text.appendChar(c);
        }
        if (i == 3) {
            text.appendChar('.');
        }
    }
    return text;
}

ZelString& SoftwareVersions::getModuleVersionText(std::int32_t moduleNumber, ZelString& text) const
{
    return ApplicationVersionInfo::instance()->formatVersion(m_database, moduleNumber, text);
}

ZelString& SoftwareVersions::getModuleRevisionText(std::int32_t moduleNumber, ZelString& text) const
{
    // Stays in place on a platform kind other than 3, or when no revision is stored for the
    // module.
    text = "-1.0";
    if (getPlatformKind() == 3) {
        bool ok = false;
        const std::int32_t revision =
            m_database.getLong(DataBaseIdent(BaseDbTable::DB_CODE_REVISION, 0, moduleNumber), ok);
        if (ok) {
            text.format("%d", static_cast<int>(revision));
        }
    }
    return text;
}

// Both calls do their work only the first time, so repeating this has no further effect.
void SoftwareVersions::loadVersions()
{
    BootLoadedVersion::instance()->update(m_database);
    ApplicationVersionInfo::instance()->publish(m_database);
}

void SoftwareVersions::setPlatformKind(std::int32_t kind)
{
    setVersionFormat(kind);
}

std::int32_t SoftwareVersions::getPlatformKind()
{
    return getVersionFormat();
}
