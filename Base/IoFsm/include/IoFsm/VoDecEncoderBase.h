// VoDecEncoderBase: the encoder part of a decoder, up to three channels in
// one transmit PDO 1 message (byte 0 its message type, then one 16-bit
// little-endian sample per channel). Each channel's option set chooses how
// a sample becomes the item's raw value (VoEncoderCount.h).
//
// The channels are bound for the program's own unit index. The decoder T2
// counter groups share the layout and the sample rules.
#ifndef IOFSM_VODECENCODERBASE_H
#define IOFSM_VODECENCODERBASE_H

#include <array>
#include <cstdint>
#include <vector>

#include "Base/io/AinItem.h"
#include "Base/iotable/IoTypes.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoEncoderCount.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoDecEncoderBase : public PDOBase {
public:
    static constexpr int kMaxChannels = 3;

    VoDecEncoderBase(IoType type, std::int32_t net, std::int32_t moduleNumber,
                     const std::vector<std::int32_t>& channels, std::uint8_t messageType, zel::io::IIoTable& table,
                     const ProcessIdent& process, DataBaseAccess database);
    ~VoDecEncoderBase() override;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    void update();
    void onParameterChange(DbParamOrder& order);
    void setStatus(bool received);
    bool hasItems() const { return m_hasItems; }
    const AinItem& item(int channel) const { return m_items[channel]; }

protected:
    // A part of the same layout that reports its refusals under its own
    // source and line.
    VoDecEncoderBase(IoType type, std::int32_t net, std::int32_t moduleNumber,
                     const std::vector<std::int32_t>& channels, std::uint8_t messageType, zel::io::IIoTable& table,
                     const ProcessIdent& process, DataBaseAccess database, const char* source, std::int32_t line);

private:
    std::array<AinItem, kMaxChannels> m_items;
    std::array<VoEncoderCount, kMaxChannels> m_channels;
    bool m_hasItems;
    std::uint8_t m_messageType;
    std::int32_t m_count;
    const char* m_source;
    std::int32_t m_line;
};

#endif
