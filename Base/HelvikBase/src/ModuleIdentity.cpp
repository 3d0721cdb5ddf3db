/*
 * Makes up the identity a simulated module reports: article and serial numbers calculated from its
 * type, index and net, and versions parsed from stored texts. informationReply packs these into a
 * CAN mail, with the version supplied by the caller. The system text and the per-type texts are
 * shared by the process and guarded by one mutex.
 */
#include "HelvikBase/ModuleIdentity.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/can/CanMail.h"

namespace {

constexpr std::int32_t kArticleBase = 60000;
constexpr std::int32_t kSerialBase = 101;
constexpr std::int32_t kSerialPerNet = 100;

std::mutex g_identityVersionMutex;
std::string g_identityVersionText;
std::map<std::int32_t, std::string> g_identityModuleVersions;

// The decimal number at the text's start, or 0 when it has none.
std::uint8_t leadingDecimal(const char* text, bool& parsed)
{
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // hold.
    parsed = text != nullptr && std::isdigit(static_cast<unsigned char>(*text)) != 0;
    if (!parsed) {
        return 0;
    }
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    // Only the low byte is kept, so "300" gives 44.
    return static_cast<std::uint8_t>(value & 0xFFu);
}

// The number at the text's start read with the automatic base (blanks and
// a sign first allowed, "0x" hexadecimal, a leading 0 octal), or 0 when it
// has none.
std::uint8_t leadingAnyBase(const char* text, bool& parsed)
{
    char* end = nullptr;
    // Base 0 makes "0x10" 16 and "010" 8. In "08" the 8 is no octal digit, so reading stops after
    // the 0 and still counts as parsed.
    const long value = text != nullptr ? std::strtol(text, &end, 0) : 0;
    parsed = text != nullptr && end != text;
    return parsed ? static_cast<std::uint8_t>(static_cast<unsigned long>(value) & 0xFFu) : 0;
}

using NumberReader = std::uint8_t (*)(const char*, bool&);

ModuleIdentity::Version readVersion(const char* text, NumberReader leadingNumber)
{
    ModuleIdentity::Version version{0, 0};
    bool parsed = false;
    version.major = leadingNumber(text, parsed);
    // Without a leading number the version stays 0.0 even if a dot follows, so "V1.2" gives 0.0.
    // This test also keeps a null text away from strchr.
    if (parsed) {
        // The minor number follows the first dot and ends at the next non-digit: "4.12.3" gives 4
        // and 12.
        const char* dot = std::strchr(text, '.');
        if (dot != nullptr) {
            version.minor = leadingNumber(dot + 1, parsed);
        }
    }
    return version;
}

} // namespace

namespace ModuleIdentity {

std::int32_t articleNumber(std::int32_t moduleNumber)
{
    // A module of type 12 gets article number 60012.
    return kArticleBase + getModuleInfo()->getModuleTypeOf(moduleNumber);
}

std::int32_t serialNumber(std::int32_t moduleNumber, std::int32_t net)
{
    // Index 3 on net 1 gives 101 + 100 + 3 = 204. Numbers differ between nets as long as the index
    // stays below 100.
    return kSerialBase + kSerialPerNet * net + getModuleInfo()->getModuleIndexOf(moduleNumber);
}

Version parseVersion(const char* text)
{
    return readVersion(text, &leadingDecimal);
}

Version parseFirmwareVersion(const char* text)
{
    return readVersion(text, &leadingAnyBase);
}

CanMail informationReply(std::uint16_t net, std::int32_t moduleNumber, const Version& version)
{
    CanMail reply(CanMailHeader(net, 9, false, moduleNumber));
    reply.length = 7;
    const std::int32_t article = articleNumber(moduleNumber);
    const std::int32_t serial = serialNumber(moduleNumber, net);
    // Article and serial go out high byte first: 60012 is 0xEA6C and is sent as 0xEA, 0x6C. Bits
    // above the lower 16 are dropped.
    const std::uint8_t bytes[7] = {2,
                                   version.major,
                                   version.minor,
                                   static_cast<std::uint8_t>((article >> 8) & 0xFF),
                                   static_cast<std::uint8_t>(article & 0xFF),
                                   static_cast<std::uint8_t>((serial >> 8) & 0xFF),
                                   static_cast<std::uint8_t>(serial & 0xFF)};
    for (int at = 0; at < 7; ++at) {
        reply.data[at] = bytes[at];
    }
    return reply;
}

Version systemVersion()
{
    std::lock_guard<std::mutex> lock(g_identityVersionMutex);
    // Parsing happens under the lock because c_str points into the shared string, which
    // setSystemVersion may replace.
    return parseVersion(g_identityVersionText.c_str());
}

void setSystemVersion(const std::string& text)
{
    std::lock_guard<std::mutex> lock(g_identityVersionMutex);
    g_identityVersionText = text;
}

Version moduleVersion(std::int32_t typeCode)
{
    std::lock_guard<std::mutex> lock(g_identityVersionMutex);
    const auto found = g_identityModuleVersions.find(typeCode);
    return parseFirmwareVersion(found != g_identityModuleVersions.end() ? found->second.c_str() : "");
}

void setModuleVersion(std::int32_t typeCode, const std::string& text)
{
    std::lock_guard<std::mutex> lock(g_identityVersionMutex);
    g_identityModuleVersions[typeCode] = text;
}

} // namespace ModuleIdentity
