// VersionConfiguration: the expected software version of a module kind, of
// the configuration file or of the system, named by one key of SYSCONF.TXT.
// The version format is process-wide (setVersionFormat; 3 at program start,
// the control program sets 4 before it builds any version configuration):
//
//   format 3  seven character items 0..255 (default blank, items 3 and 4
//             start as '-'), read from "KEY 12.345": up to four characters
//             before the first point right-aligned into items 0..3, up to
//             three after it into items 4..6; shown as eight characters
//             "XXXX.XXX"; one frame of the id and the seven characters.
//   format 4  a free text (StringConfiguration): five text frames, then one
//             frame of data length 0.
//
// The kinds that are not an I/O module type's (key, configuration id)
// follow, in the order in which the base set creates them; an I/O module
// type's key, id and place in that order are in its description
// (IoModuleType::softwareVersion, Base/iomodules/<Type>Layout.h).
#ifndef BASE_CONFIG_VERSIONCONFIGURATION_H
#define BASE_CONFIG_VERSIONCONFIGURATION_H

#include <cstdint>

#include "Base/config/StringConfiguration.h"

void setVersionFormat(std::int32_t format);
std::int32_t getVersionFormat();

class VersionConfiguration : public StringConfiguration {
public:
    static constexpr std::int32_t kCharacters = 7;

    VersionConfiguration(int cfgId, const char* key);

    void send(CanMail& mail) override;
    bool printString(ZelText& file) override;
    void print(ZelText& file) override;
    bool setString(ZelString value) override;
    bool read() override;
    bool decode(const std::uint8_t data[kFrameBytes]) override;
    std::int32_t encode(std::uint8_t data[kFrameBytes]) override;
    void listValues(ZelList<ZelString>& lines) override;
    void listString(ZelList<ZelString>& lines) override;

    // The version as the program shows it: format 3 the eight characters,
    // format 4 the text.
    ZelString getVersion() const;
    std::int32_t getFormat() const { return m_format; }

private:
    ZelString formatThreeLine() const;

    std::int32_t m_format;
};

#define KALDER_VERSION_CONFIGURATION(Class, key, id)                    \
    class Class : public VersionConfiguration {                          \
    public:                                                              \
        static constexpr int kCfgId = id;                                \
        Class() : VersionConfiguration(kCfgId, key) {}                   \
    };

KALDER_VERSION_CONFIGURATION(MUSW_Version, "MU_SW_VERSION", 189)
KALDER_VERSION_CONFIGURATION(MUT2GEN1SW_Version, "MUT2_GEN1_SW_VERSION", 192)
KALDER_VERSION_CONFIGURATION(MUT2GEN2SW_Version, "MUT2_GEN2_SW_VERSION", 193)
KALDER_VERSION_CONFIGURATION(MUT2GEN2SAFESW_Version, "MUT2_GEN2_SAFE_SW_VERSION", 201)
KALDER_VERSION_CONFIGURATION(SystemSW_Version, "SYSTEM_SW_VERSION", 173)
KALDER_VERSION_CONFIGURATION(DisplaySW_Version, "DISP_SW_VERSION", 174)
KALDER_VERSION_CONFIGURATION(AppSW_Version, "APP_SW_VERSION", 175)
KALDER_VERSION_CONFIGURATION(CciSW_Version, "CCI_SW_VERSION", 182)
KALDER_VERSION_CONFIGURATION(IOSW_Version, "IO_SW_VERSION", 176)
KALDER_VERSION_CONFIGURATION(DecoderSW_Version, "DECODER_SW_VERSION", 178)
KALDER_VERSION_CONFIGURATION(Conf_Version, "CONF_VERSION", 194)

#undef KALDER_VERSION_CONFIGURATION

#endif
