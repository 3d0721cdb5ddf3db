// The parts of a resolver module, one PDO payload each, the inputs by the
// frame layouts of Base/iomodules/ResolverLayout.h:
//
//     VoResResolver  TPDO 1: resolvers 1..4 (8 bytes); and resolver 5 from
//                    TPDO 2 (at least 4)
//     VoResEncoder   TPDO 2: the encoder sample (at least 2)
//     VoResAin       TPDO 3: six 10-bit analog inputs (8 bytes)
//     VoResStatus    TPDO 4: status part 1 (24 bits), part 2 (24 bits, and
//                    bits 24..31 in a 7-byte PDO), into the status items
//     VoResInit      RPDO 4: the channels used, flag, settings and values
//     VoResInitSync  RPDO 3: 00 01 00 01 00 01 00 01
//
// The input parts are bound for the own application module's unit index.
// A refused pack or unpack is a failed check that answers 0.
#ifndef IOFSM_VORESPARTS_H
#define IOFSM_VORESPARTS_H

#include <array>
#include <cstdint>

#include "Base/VoResStatusInterpreter.h"
#include "Base/io/AinItem.h"
#include "Base/iomodules/ResolverLayout.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoEncoderCount.h"
#include "IoFsm/VoIoModuleParts.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoResStatus : public VoStatusParts<VoResStatusInterpreter> {
public:
    VoResStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
};

class VoResResolver : public PDOBase {
public:
    static constexpr int kChannels = resolver::kResolvers;
    static constexpr long kLength = resolver::kValuesLength;

    // Each resolver wraps into -18000..18000, or into the asymmetric range
    // of the channel's resolver init record when its default-range flag is
    // clear.
    VoResResolver(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                  DataBaseAccess database);
    // Resolvers 1..4 of TPDO 1.
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    // Resolver 5 of TPDO 2; false when refused.
    bool unpackFifth(const unsigned char* buffer, long length);
    bool isUsed(int channel) const { return m_used[channel]; }
    void setStatus(int channel, bool ok) { m_items[channel].setStatus(ok); }
    void onParameterChange(DbParamOrder& order);

private:
    std::array<AinItem, kChannels> m_items;
    bool m_used[kChannels];
};

class VoResEncoder : public PDOBase {
public:
    VoResEncoder(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                 DataBaseAccess database);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    bool isUsed() const { return m_used; }
    void setStatus(bool ok) { m_item.setStatus(ok); }
    void onParameterChange(DbParamOrder& order) { m_item.onParameterChange(order); }

private:
    AinItem m_item;
    VoEncoderCount m_count;
    bool m_used;
};

class VoResAin : public VoSplitTenBitInputs {
public:
    VoResAin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
             DataBaseAccess database);
};

class VoResInit : public PDOBase {
public:
    static constexpr long kLength = 8;

    VoResInit(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    bool m_resolverUsed[5];
    bool m_analogUsed[6];
    bool m_encoderUsed;
    bool m_flag;
};

class VoResInitSync : public PDOBase {
public:
    static constexpr long kLength = 8;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
};

#endif
