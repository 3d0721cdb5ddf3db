// BuildVersion: the framework base version of this program, compared
// between all nodes through a configuration of its own, never read from the
// file (it names none): item 0 "SYS_VERSION" (0..65535, default 0) carries
// the build number, major x 256 + minor of the version text ("V1.3" is 259;
// a text that is not a version gives "WrongVersion" and -1).
//
// Its read makes it loaded with the node's own number. A node that receives
// another number refuses it: it stays unloaded and reportVersionMismatch
// runs, each time such a frame arrives. It writes nothing into the
// rewritten file.
//
// BaseVersion (configuration id 179, "V1.3") reports a mismatch as a CANopen
// emergency from this node: error code 0x6101, error register 1, its own
// build number as the data (EmergencySender.h).
#ifndef BASE_CONFIG_BUILDVERSION_H
#define BASE_CONFIG_BUILDVERSION_H

#include <cstdint>

#include "ZelGeneral/database/Configuration.h"

class BuildVersion : public Configuration {
public:
    struct Version {
        std::int32_t buildNumber;
        ZelString buildText;
    };

    BuildVersion(int cfgId, const char* versionText);

    bool read() override;
    void print(ZelText& file) override;
    void setLoaded() override;

    Version getVersion() const { return {m_buildNumber, m_buildText}; }

    // The build number of a version text, -1 when it is not one.
    static std::int32_t parseBuildNumber(const char* text);

protected:
    virtual void reportVersionMismatch() = 0;

private:
    std::int32_t m_buildNumber;
    ZelString m_buildText;
};

class BaseVersion : public BuildVersion {
public:
    static constexpr int kCfgId = 179;
    static constexpr const char* kVersionText = "V1.3";
    static constexpr std::uint16_t kMismatchErrorCode = 0x6101;
    static constexpr std::uint8_t kMismatchErrorRegister = 1;

    BaseVersion() : BuildVersion(kCfgId, kVersionText) {}

protected:
    void reportVersionMismatch() override;
};

#endif
