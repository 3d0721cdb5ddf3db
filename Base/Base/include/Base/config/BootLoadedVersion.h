// The software versions that live in database items:
//
// BootLoadedVersion copies, once, at the database start, the versions that
// the boot loader left on the application disk into items of the own unit:
//   format 3  the first two bytes (high, low) of "ver.bin" and "sysver.bin"
//             as longs into DB_BOOT_LOADED_APP_VERSION (-239) and
//             DB_BOOT_LOADED_SYS_VERSION (-240), element = own unit number;
//   format 4  the first lines of "ver.str" and "sysver.str" into the unit's
//             text items (-241.. and -261.. for the units 0, 1, 2, 3, 7,
//             10, 11, 12, 13).
// A missing file writes nothing; a unit without text item and another
// format are failed checks.
//
// ApplicationVersionInfo publishes, once, the application version that the
// persistent data was initialised with: its number into DB_CODE_VERSION
// (-281), its second value into DB_CODE_REVISION (-306), its text into the
// unit's DB_CODE_VERSION_STRING_ item (-282..); and formats a unit's version
// for log headers ("0.0" when it has none).
//
// setVersionFormat (VersionConfiguration.h) sets the format of both, and
// of the version configurations.
#ifndef BASE_CONFIG_BOOTLOADEDVERSION_H
#define BASE_CONFIG_BOOTLOADEDVERSION_H

#include <cstdint>

#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"

class DataBaseAccess;

class BootLoadedVersion {
public:
    // The program's one, created on first use under the singleton lock.
    static BootLoadedVersion* instance();
    BootLoadedVersion();

    void setFormat(std::int32_t format) { m_format = format; }
    // Runs once; later calls return at once.
    void update(DataBaseAccess& database);

private:
    ZelMap<long, long> m_systemTextItems;
    ZelMap<long, long> m_bootTextItems;
    std::int32_t m_format;
    bool m_done;
};

class ApplicationVersionInfo {
public:
    static ApplicationVersionInfo* instance();
    ApplicationVersionInfo();

    void setFormat(std::int32_t format) { m_format = format; }
    // Runs once; a unit without text item gets no text (a failed check).
    void publish(DataBaseAccess& database);
    // Format 3: "%d.%d" of the unit's DB_CODE_VERSION element (value / 10000
    // and value / 10 modulo 1000, each modulo 256); format 4: the unit's
    // text item; "0.0" when there is none.
    ZelString& formatVersion(DataBaseAccess& database, std::int32_t unit, ZelString& text) const;

private:
    std::int32_t m_format;
    ZelMap<long, long> m_textItems;
    bool m_published;
};

#endif
