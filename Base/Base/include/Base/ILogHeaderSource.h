// ILogHeaderSource: what the header block of the text logs tells about the
// rig and the software: the rig serial number (SERIAL_NO_HIGH and
// SERIAL_NO_LOW of the serial-number configuration) and the software
// version and revision texts of a module.
//
// The start-up installs the configurations' source
// (ConfigurationLogHeaderSource) once the software versions are published.
// Until then the source answers the configuration's defaults: serial number
// 1234 567890, version "0.0" (unknown) and revision "-1.0" (not readable).
#ifndef BASE_ILOGHEADERSOURCE_H
#define BASE_ILOGHEADERSOURCE_H

#include <cstdint>
#include <string>

#include "ZelBasic/ZelString.h"

class ILogHeaderSource {
public:
    virtual ~ILogHeaderSource();

    virtual std::int32_t getSerialNoHigh() const = 0;
    virtual std::int32_t getSerialNoLow() const = 0;
    // Fill the text and return it.
    virtual ZelString& getVersion(std::int32_t moduleNumber, ZelString& text) const = 0;
    virtual ZelString& getRevision(std::int32_t moduleNumber, ZelString& text) const = 0;

    // The installed source, or the one of the defaults.
    static const ILogHeaderSource& installed();
    // Not owned; null goes back to the defaults.
    static void install(const ILogHeaderSource* source);
    // The text the logs begin with at start-up, "**** QUOR STARTED -
    // Version: <version> ****", with the installed source's version of the
    // own module.
    static std::string startupText();
};

#endif
