/*
 * Supplies serial number and version texts for log headers by forwarding to the two objects given
 * at construction. It keeps no values of its own, so a header shows what those objects return at
 * the time of the call.
 */
#include "Base/config/ConfigurationLogHeaderSource.h"

#include "Base/config/SerialNoConf.h"
#include "Base/config/SoftwareVersions.h"

// Neither object is created here; both must stay alive as long as this source is used.
ConfigurationLogHeaderSource::ConfigurationLogHeaderSource(const SerialNoConf& serialNumber,
                                                           const SoftwareVersions& versions)
    : m_serialNumber(serialNumber), m_versions(versions)
{
}

std::int32_t ConfigurationLogHeaderSource::getSerialNoHigh() const { return m_serialNumber.getSerialNoHigh(); }

std::int32_t ConfigurationLogHeaderSource::getSerialNoLow() const { return m_serialNumber.getSerialNoLow(); }

ZelString& ConfigurationLogHeaderSource::getVersion(std::int32_t moduleNumber, ZelString& text) const
{
    return m_versions.getModuleVersionText(moduleNumber, text);
}

ZelString& ConfigurationLogHeaderSource::getRevision(std::int32_t moduleNumber, ZelString& text) const
{
    return m_versions.getModuleRevisionText(moduleNumber, text);
}
