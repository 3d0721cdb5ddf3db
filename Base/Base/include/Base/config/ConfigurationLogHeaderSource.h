// ConfigurationLogHeaderSource: the log headers' serial number and versions
// from the system's configurations: SERIAL_NO_HIGH and SERIAL_NO_LOW of the
// serial-number configuration, and a module's version and revision texts
// from the software versions. The start-up installs one
// (ILogHeaderSource::install) once the versions are published.
#ifndef BASE_CONFIG_CONFIGURATIONLOGHEADERSOURCE_H
#define BASE_CONFIG_CONFIGURATIONLOGHEADERSOURCE_H

#include <cstdint>

#include "Base/ILogHeaderSource.h"

class SerialNoConf;
class SoftwareVersions;

class ConfigurationLogHeaderSource : public ILogHeaderSource {
public:
    // Neither is owned.
    ConfigurationLogHeaderSource(const SerialNoConf& serialNumber, const SoftwareVersions& versions);

    std::int32_t getSerialNoHigh() const override;
    std::int32_t getSerialNoLow() const override;
    ZelString& getVersion(std::int32_t moduleNumber, ZelString& text) const override;
    ZelString& getRevision(std::int32_t moduleNumber, ZelString& text) const override;

private:
    const SerialNoConf& m_serialNumber;
    const SoftwareVersions& m_versions;
};

#endif
