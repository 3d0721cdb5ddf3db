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
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Base/io/DiginItem.h"
#include "Base/io/DigoutItem.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "Base/iotable/IoTypes.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoIoModuleParts.h"
#include "IoFsm/VoItemArrays.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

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

// The groups' definitions: each decoder's parts make the groups of its
// layout's counts.
namespace vodec {

// Whether the frame fits the room; otherwise the failed check.
inline bool decFrameFits(const VoDecDigitalFrame& frame, const unsigned char* buffer, long length)
{
    if (buffer == nullptr || length < frame.length) {
        DebugInfo::reportAssertValue(frame.source, frame.roomLine, static_cast<std::int32_t>(length));
        return false;
    }
    return true;
}

// Packs the frame's type and the bit of each item whose state is set.
template <class Item, std::size_t N, class StateOf>
long decPackFrame(const VoDecDigitalFrame& frame, unsigned char* buffer, const std::array<Item, N>& items,
                  StateOf stateOf)
{
    std::memset(buffer, 0, static_cast<std::size_t>(frame.length));
    buffer[0] = frame.type;
    for (std::size_t i = 0; i < N; ++i) {
        if (stateOf(items[i])) {
            setFrameBit(buffer, frame.bitOf(static_cast<int>(i)));
        }
    }
    return frame.length;
}

} // namespace vodec

template <int N>
VoDecDiginGroup<N>::VoDecDiginGroup(const VoDecDigitalFrame& frame, IoType type, VoDecChannelOf channelOf,
                                    std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                                    const ProcessIdent& process, DataBaseAccess database)
    : m_items(voitems::make<DiginItem, N>(database)),
      m_frame(frame),
      m_channelOf(channelOf),
      m_bound(),
      m_hasItems(false)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    for (int i = 0; i < N; ++i) {
        if (voBindDigitalInput(table, type, channelOf(i), parent, process, m_items[i])) {
            m_bound[i] = true;
            m_hasItems = true;
        }
    }
}

template <int N>
VoDecDiginGroup<N>::~VoDecDiginGroup() = default;

template <int N>
long VoDecDiginGroup<N>::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!vodec::decFrameFits(m_frame, buffer, length)) {
        return 0;
    }
    if (toBuffer) {
        return vodec::decPackFrame(m_frame, buffer, m_items, [](const DiginItem& item) { return item.rawState(); });
    }
    for (int i = 0; i < N; ++i) {
        m_items[i].setRaw(frameBit(buffer, m_frame.bitOf(i)));
    }
    return m_frame.length;
}

template <int N>
void VoDecDiginGroup<N>::update()
{
    for (DiginItem& item : m_items) {
        item.update();
    }
}

template <int N>
void VoDecDiginGroup<N>::onParameterChange(DbParamOrder& order)
{
    for (DiginItem& item : m_items) {
        item.onParameterChange(order);
    }
}

template <int N>
void VoDecDiginGroup<N>::setStatus(bool ok)
{
    for (DiginItem& item : m_items) {
        item.setStatus(ok);
    }
}

template <int N>
IDiginItem* VoDecDiginGroup<N>::find(std::int32_t channel)
{
    for (int i = 0; i < N; ++i) {
        if (m_bound[i] && m_channelOf(i) == channel) {
            return &m_items[i];
        }
    }
    return nullptr;
}

template <int N>
VoDecDoutGroup<N>::VoDecDoutGroup(const VoDecDigitalFrame& frame, IoType type, VoDecChannelOf channelOf,
                                  std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                                  const ProcessIdent& process, DataBaseAccess database)
    : m_items(voitems::make<DigoutItem, N>(database)),
      m_frame(frame),
      m_hasItems(false)
{
    for (const VoOutputUnit& unit : voOutputUnits(table, net, moduleNumber, master)) {
        for (int i = 0; i < N; ++i) {
            if (voBindDigitalOutput(table, type, channelOf(i), unit, process, m_items[i])) {
                m_hasItems = true;
            }
        }
    }
}

template <int N>
VoDecDoutGroup<N>::~VoDecDoutGroup() = default;

template <int N>
long VoDecDoutGroup<N>::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert(m_frame.source, m_frame.readLine);
        return 0;
    }
    if (!vodec::decFrameFits(m_frame, buffer, length)) {
        return 0;
    }
    return vodec::decPackFrame(m_frame, buffer, m_items, [](const DigoutItem& item) { return item.value(); });
}

template <int N>
void VoDecDoutGroup<N>::update()
{
    for (DigoutItem& item : m_items) {
        item.update();
    }
}

template <int N>
void VoDecDoutGroup<N>::setFeedback(bool written)
{
    for (DigoutItem& item : m_items) {
        item.setFeedback(written);
    }
}

template <int N>
void VoDecDoutGroup<N>::setSupervision(bool on)
{
    for (DigoutItem& item : m_items) {
        item.setSupervision(on);
    }
}

#endif
