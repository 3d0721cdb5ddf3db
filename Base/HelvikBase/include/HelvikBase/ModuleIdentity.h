// ModuleIdentity: the numbers by which a simulated module identifies
// itself in its module information reply:
//
// - article number: 60000 + the module type of its module number (a module
//   of type 12 reports 60012);
// - serial number on net n: 101 + 100 * n + the module's index within its
//   type (the first DecoderT2 of the central net reports 101, the second
//   102; on net 1 they report 201 and 202);
// - the system software version as major and minor number, read from the
//   version text that the start-up installs (setSystemVersion, from the
//   software versions of the configuration): the leading decimal number
//   is the major, the decimal number after the first '.' the minor ("2.08"
//   gives 2 and 8, "2.10" gives 2 and 10); each kept as its low byte, a
//   part that does not parse gives 0;
// - the software version of a module type's own firmware, which the
//   decoders' and the resolver's status frames, the MMI, PWM and power I/O
//   modules' information frames and the operator units' items carry: read
//   the same way, but each number with the automatic base, as the modules
//   do (blanks and a sign first allowed, "0x" hexadecimal, a leading 0
//   octal: "2.08" gives 2 and 0, "2.010" gives 2 and 8).
#ifndef HELVIKBASE_MODULEIDENTITY_H
#define HELVIKBASE_MODULEIDENTITY_H

#include <cstdint>
#include <string>

class CanMail;

namespace ModuleIdentity {

std::int32_t articleNumber(std::int32_t moduleNumber);
std::int32_t serialNumber(std::int32_t moduleNumber, std::int32_t net);

struct Version {
    std::uint8_t major;
    std::uint8_t minor;
};

Version parseVersion(const char* text);
Version parseFirmwareVersion(const char* text);
// The module information reply (fc 9, 7 bytes): 02, major, minor, article
// number and serial number, high bytes first.
CanMail informationReply(std::uint16_t net, std::int32_t moduleNumber, const Version& version);
// The installed system version ("" until the start-up sets it).
Version systemVersion();
void setSystemVersion(const std::string& text);
// The software version of a module type's own firmware (the decoders' and
// the resolver's status frames carry it), "" until the start-up sets it.
Version moduleVersion(std::int32_t typeCode);
void setModuleVersion(std::int32_t typeCode, const std::string& text);

} // namespace ModuleIdentity

#endif
