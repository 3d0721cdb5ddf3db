/*
 * Turns a version text into a build number and uses it as the expected value of a configuration
 * with one item. read() puts the own number into the item and so always matches, while setLoaded()
 * accepts the configuration only if the item still holds that number. Otherwise a mismatch is
 * reported, which BaseVersion does with an emergency message.
 */
#include "Base/config/BuildVersion.h"

#include <cstdlib>
#include <cstring>

#include "ZelGeneral/can/EmergencySender.h"

namespace {

constexpr std::size_t kShortest = 4;
constexpr std::size_t kLongest = 8;

// A whole number with automatic base at the start of the text; false when
// none is there.
bool readNumber(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 0);
    return end != text;
}

} // namespace

// Skips the first character and packs the two numbers around the point: "V3.21" gives 3 * 256 + 21
// = 789. Null, a length outside 4 to 8 or a missing number gives -1. Because the base is
// automatic, a leading zero means octal, so "V1.010" gives 256 + 8 = 264.
std::int32_t BuildVersion::parseBuildNumber(const char* text)
{
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    if (length < kShortest || length > kLongest) {
        return -1;
    }
    long major = 0;
    long minor = 0;
    const char* point = std::strchr(text + 1, '.');
    if (!readNumber(text + 1, major) || point == nullptr || !readNumber(point + 1, minor)) {
        return -1;
    }
    return static_cast<std::int32_t>(major * 256 + minor);
}

BuildVersion::BuildVersion(int cfgId, const char* versionText)
    : Configuration(cfgId, "", 1), m_buildNumber(parseBuildNumber(versionText)),
      m_buildText(m_buildNumber < 0 ? "WrongVersion" : versionText)
{
    addItem(0, "SYS_VERSION", 0, 65535, 0);
}

bool BuildVersion::read()
{
    item(0).value = m_buildNumber;
    setLoaded();
    return true;
}

void BuildVersion::print(ZelText&) {}

void BuildVersion::setLoaded()
{
    if (getItem(0).value == m_buildNumber) {
        Configuration::setLoaded();
        return;
    }
    // The configuration is not marked as loaded on this path.
    reportVersionMismatch();
}

void BaseVersion::reportVersionMismatch()
{
    EmergencySender::send(kMismatchErrorCode, kMismatchErrorRegister,
                          static_cast<std::uint32_t>(getVersion().buildNumber), Configuration::getCanAccess());
}
