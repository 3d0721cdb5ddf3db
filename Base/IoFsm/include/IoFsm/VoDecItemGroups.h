// The digital parts the decoders T2 and T3 share beyond their packing:
//
//     VoDecDiginGroup  one DiginItem per input, bound for the own unit index
//                      on the channel the decoder's layout gives the input;
//                      bound items are found by their channel
//     VoDecDoutGroup   one DigoutItem per output, bound for the own unit
//                      first and then for each further unit the module
//                      carries (getDecOutputUnits) on the channels still free
//
// Both pass the module's per-cycle calls to all their items and pack their
// frame as the decoder's description of it says (VoDecDigitalFrame): the
// digital inputs both ways, the digital outputs only into the buffer.
// Packing into less room than the frame needs, and unpacking the outputs,
// are failed checks under the frame's source that answer 0. Also the
// look-up parent of a decoder part and the program's own unit index.
#ifndef IOFSM_VODECITEMGROUPS_H
#define IOFSM_VODECITEMGROUPS_H

#include <array>
#include <cstdint>

#include "Base/io/DiginItem.h"
#include "Base/io/DigoutItem.h"
#include "Base/iotable/IoTypes.h"
#include "IoFsm/PDOBase.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

namespace zel::io {
class IIoTable;
} // namespace zel::io

// The channel of input or output i in a decoder's layout.
using VoDecChannelOf = std::int32_t (*)(int);

// A decoder's digital frame: the message type in byte 0, input or output
// i in the frame bit bitOf(i) (FrameBits.h), its length, and the failed
// checks of its packing: the source, the line of too little room and, for
// the outputs, the line of unpacking.
struct VoDecDigitalFrame {
    std::uint8_t type;
    long length;
    int (*bitOf)(int);
    const char* source;
    std::int32_t roomLine;
    std::int32_t readLine;
};

template <int N>
class VoDecDiginGroup : public PDOBase {
public:
    static constexpr int kInputs = N;

    ~VoDecDiginGroup() override;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    void update();
    void onParameterChange(DbParamOrder& order);
    void setStatus(bool ok);
    bool hasItems() const { return m_hasItems; }
    // The item bound to the channel, or none.
    IDiginItem* find(std::int32_t channel);
    const DiginItem& item(int input) const { return m_items[input]; }

protected:
    VoDecDiginGroup(const VoDecDigitalFrame& frame, IoType type, VoDecChannelOf channelOf, std::int32_t net,
                    std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                    DataBaseAccess database);

private:
    std::array<DiginItem, N> m_items;
    VoDecDigitalFrame m_frame;
    VoDecChannelOf m_channelOf;
    std::array<bool, N> m_bound;
    bool m_hasItems;
};

template <int N>
class VoDecDoutGroup : public PDOBase {
public:
    static constexpr int kOutputs = N;

    ~VoDecDoutGroup() override;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    void update();
    void setFeedback(bool written);
    void setSupervision(bool on);
    bool hasItems() const { return m_hasItems; }
    const DigoutItem& item(int output) const { return m_items[output]; }

protected:
    VoDecDoutGroup(const VoDecDigitalFrame& frame, IoType type, VoDecChannelOf channelOf, std::int32_t net,
                   std::int32_t moduleNumber, bool master, zel::io::IIoTable& table, const ProcessIdent& process,
                   DataBaseAccess database);

private:
    std::array<DigoutItem, N> m_items;
    VoDecDigitalFrame m_frame;
    bool m_hasItems;
};

#endif
