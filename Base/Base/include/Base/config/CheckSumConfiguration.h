// CheckSumConfiguration: whether SYSCONF.TXT is sealed (configuration id
// 181, item "CHECKSUM" 0..1, default 0). Its load does not parse the item's
// line: it tests the file's checksum line (ConfigurationFile.h) and sets
// CHECKSUM to 1 for a sealed file, 0 otherwise, reporting the event
// EV_CHECKSUM_ERROR_CONF_FILE for a file that is not sealed. It never fails
// to load, and writes nothing into the rewritten file.
#ifndef BASE_CONFIG_CHECKSUMCONFIGURATION_H
#define BASE_CONFIG_CHECKSUMCONFIGURATION_H

#include <cstdint>

#include "ZelGeneral/database/Configuration.h"

class CheckSumConfiguration : public Configuration {
public:
    static constexpr int kCfgId = 181;
    static constexpr std::int32_t EV_CHECKSUM_ERROR_CONF_FILE = -99951;
    typedef void (*EventReporter)(std::int32_t eventId);

    CheckSumConfiguration();

    bool read() override;
    void print(ZelText& file) override;

    bool isSealed() const { return getItem(0).value != 0; }

    // Where the event goes: the event reporting installs itself here; until
    // then the event is a failed check carrying its id. Null goes back.
    static void setEventReporter(EventReporter reporter);
};

#endif
