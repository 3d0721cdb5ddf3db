// The PDO parts of a PWM I/O module, by the frame layouts of
// Base/iomodules/PwmIoLayout.h:
//
//     VoPwmIoOut    RPDO 1, one per block of four outputs
//     VoPwmIoDigin  TPDO 1: OUT 1..16 and AIN 1..8 as digital inputs; at
//                   least 3 bytes
//     VoPwmIoAin    TPDO 3, byte 0 the frame (0: AIN 1..4, 1: AIN 5..8);
//                   at least 7 bytes
//     TPDO 4 by byte 0, each into its two items:
//       0 VoPwmIoStatus        status word (bytes 1..4), status byte (5)
//       1 VoPwmIoModuleStatus  part 1 (bytes 1..4), part 2 (bytes 5..6)
//       2 VoPwmIoModuleInfo    part 1, part 2 as the module status
//     RPDO 4 the polls: one byte 1 (module status) or 2 (module information)
//
// Inputs are bound for the own unit index, outputs as those of the
// decoders (getDecOutputUnits). A refused pack or unpack is a failed check
// that answers 0.
#ifndef IOFSM_VOPWMIOPARTS_H
#define IOFSM_VOPWMIOPARTS_H

#include <array>
#include <cstdint>

#include "Base/VoPwmIoStatusInterpreter.h"
#include "Base/io/AinItem.h"
#include "Base/io/AoutItem.h"
#include "Base/io/DiginItem.h"
#include "Base/io/DigoutItem.h"
#include "Base/iomodules/PwmIoLayout.h"
#include "IoFsm/PDOBase.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/process/ProcessIdent.h"

class DbParamOrder;

namespace zel {
namespace io {
class IIoTable;
}
} // namespace zel

namespace pwmio {
// The raw value of a PWM output channel of the MMI, PWM and power I/O
// modules: 0 unbound; with the analog item bound, mode 3 (TruePWM)
// trunc(|value| x 10) up to 1000 and modes 4 .. lastCurrentMode (current)
// trunc(|value| x 0.5) up to 1500, any other mode a failed check (source,
// line) that keeps the fallback; a bound digital item gives 1 or 0 instead.
std::int32_t outputRaw(const AoutItem& analog, const DigoutItem& digital, std::int32_t mode,
                       std::int32_t lastCurrentMode, std::int32_t fallback, const char* source, std::int32_t line);
} // namespace pwmio

class VoPwmIoOut : public PDOBase {
public:
    static constexpr int kChannels = pwmio::kBlockOutputs;
    static constexpr long kLength = pwmio::kOutLength;

    VoPwmIoOut(std::int32_t net, std::int32_t moduleNumber, bool master, int block, zel::io::IIoTable& table,
               const ProcessIdent& process, DataBaseAccess database);
    ~VoPwmIoOut() override;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    // Digital, then analog item of each channel; may throw
    // zel::iofsm::IoOutTimeoutException.
    void update();
    void setSupervision(bool on);
    bool isUsed() const { return m_used; }
    std::int32_t getMode(int channel) const { return m_mode[channel]; }

private:
    int m_block;
    std::array<AoutItem, kChannels> m_analog;
    std::array<DigoutItem, kChannels> m_digital;
    std::array<std::int32_t, kChannels> m_mode;
    std::array<std::int32_t, kChannels> m_raw;
    bool m_toggle;
    bool m_used;
};

class VoPwmIoDigin : public PDOBase {
public:
    static constexpr int kInputs = pwmio::kDigitalInputs;
    static constexpr long kLength = pwmio::kDigitalInLength;

    VoPwmIoDigin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                 DataBaseAccess database);
    ~VoPwmIoDigin() override;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    void update();
    void onParameterChange(DbParamOrder& order);
    void setStatus(bool ok);
    bool isUsed() const { return m_used; }

private:
    std::array<DiginItem, kInputs> m_items;
    bool m_used;
};

class VoPwmIoAin : public PDOBase {
public:
    static constexpr int kInputs = pwmio::kGroupInputs;
    static constexpr long kLength = pwmio::kAnalogInLength;

    VoPwmIoAin(std::int32_t net, std::int32_t moduleNumber, int frame, zel::io::IIoTable& table,
               const ProcessIdent& process, DataBaseAccess database);
    ~VoPwmIoAin() override;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    void update();
    void onParameterChange(DbParamOrder& order);
    void setStatus(bool ok);
    bool isUsed() const { return m_used; }

private:
    std::array<AinItem, kInputs> m_items;
    bool m_used;
};

class VoPwmIoStatus : public PDOBase, public VoPwmIoStatusInterpreter {
public:
    static constexpr long kLength = pwmio::kStatusLength;

    VoPwmIoStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    DataBaseAccess m_database;
    DataBaseIdent m_part1;
    DataBaseIdent m_part2;
};

// The module status and the module information of the MMI, PWM and power
// I/O modules: part 1 in bytes 1..4, part 2 in byte 5 (least length 6) or
// bytes 5..6 (least length 7), each into its item. A short frame is refused
// and writes the last words again.
class VoPwmIoWordReport : public PDOBase {
public:
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    std::uint32_t getPart1() const { return m_part1; }
    std::uint32_t getPart2() const { return m_part2; }

protected:
    VoPwmIoWordReport(const char* source, std::int32_t unpackLine, std::int32_t packLine, long length,
                      std::int32_t part1Item, std::int32_t part2Item, std::int32_t moduleNumber,
                      DataBaseAccess database);

private:
    void write();

    const char* m_source;
    std::int32_t m_unpackLine;
    std::int32_t m_packLine;
    long m_length;
    DataBaseAccess m_database;
    DataBaseIdent m_part1Ident;
    DataBaseIdent m_part2Ident;
    std::uint32_t m_part1;
    std::uint32_t m_part2;
};

class VoPwmIoModuleStatus : public VoPwmIoWordReport {
public:
    VoPwmIoModuleStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database);
};

class VoPwmIoModuleInfo : public VoPwmIoWordReport {
public:
    VoPwmIoModuleInfo(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database);
};

// A one-byte poll of receive PDO 4 (MMI, PWM and power I/O modules).
class VoPwmIoPoll : public PDOBase {
public:
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

protected:
    VoPwmIoPoll(const char* source, std::uint8_t code) : m_source(source), m_code(code) {}

private:
    const char* m_source;
    std::uint8_t m_code;
};

class VoPwmIoPollModuleStatus : public VoPwmIoPoll {
public:
    VoPwmIoPollModuleStatus() : VoPwmIoPoll("VoPwmIoPollModuleStatus", 1) {}
};

class VoPwmIoPollModuleInfo : public VoPwmIoPoll {
public:
    VoPwmIoPollModuleInfo() : VoPwmIoPoll("VoPwmIoPollModuleInfo", 2) {}
};

#endif
