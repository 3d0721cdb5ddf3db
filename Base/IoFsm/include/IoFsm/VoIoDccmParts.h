// The packets of the serial I/O unit (DCCM), payload after the type byte,
// by the layouts of Base/iomodules/DccmLayout.h:
//
//     VoIoDccmInit    type 01, 4 bytes: the NPN flags of inputs 0..7, 8..15,
//                     16..17, then the init value (100 unless the unit's
//                     record says)
//     VoIoDccmDigout  type 05, 1 byte: outputs 0 and 1 in bits 0 and 1
//     VoIoDccmStatus  type 02, 6 bytes: the status word (bytes 0..3, the
//                     top bit dropped), into DBI_SERIAL_DCCM_STATUS_PART
//     VoIoDccmAIn     type 03, 8 bytes: six 10-bit values, low bytes 0..5,
//                     the high bits two by two in bytes 6 and 7
//     VoIoDccmDigIn   type 04, 3 bytes: input i in bit i mod 8 of byte i / 8
//
// The channels are the unit's entries in the I/O table (net 0).
#ifndef IOFSM_VOIODCCMPARTS_H
#define IOFSM_VOIODCCMPARTS_H

#include <array>
#include <cstdint>

#include "Base/io/DiginItem.h"
#include "Base/io/DigoutItem.h"
#include "Base/iomodules/DccmLayout.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoIoModuleParts.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoIoDccmInit : public PDOBase {
public:
    static constexpr long kLength = dccm::kInitLength;
    VoIoDccmInit(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    std::array<bool, dccm::kDigitalInputs> m_npn;
    std::uint8_t m_value;
};

class VoIoDccmDigIn : public VoInputGroup<DiginItem, dccm::kDigitalInputs> {
public:
    static constexpr long kLength = dccm::kDigitalLength;
    VoIoDccmDigIn(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                  const ProcessIdent& process, DataBaseAccess database);
    ~VoIoDccmDigIn() override;
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
};

class VoIoDccmAIn : public VoSplitTenBitInputs {
public:
    VoIoDccmAIn(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                DataBaseAccess database);
};

class VoIoDccmStatus : public PDOBase {
public:
    static constexpr long kLength = dccm::kStatusLength;
    explicit VoIoDccmStatus(DataBaseAccess database);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    std::uint32_t getStatus() const { return m_status; }
    // Output 1 or 2 has a fault: bit 19 + n or bit 21 + n is set.
    bool hasOutputFault(int output) const;

private:
    DataBaseAccess m_database;
    DataBaseIdent m_ident;
    std::uint32_t m_status;
};

class VoIoDccmDigout : public PDOBase {
public:
    static constexpr long kLength = dccm::kOutputLength;
    VoIoDccmDigout(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                   const ProcessIdent& process, DataBaseAccess database);
    ~VoIoDccmDigout() override;
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    // May throw zel::iofsm::IoOutTimeoutException.
    void update();
    void feedback(bool written, const VoIoDccmStatus& status);
    bool isUsed() const { return m_used; }

private:
    std::array<DigoutItem, dccm::kOutputs> m_items;
    bool m_used;
};

#endif
