/*
 * Maps the digital inputs and outputs of a module onto the bits of one message each. The
 * constructors bind a fixed array of items to table records, and the frame description gives the
 * type byte, the length and the bit of each item. Inputs can be packed and read, outputs only
 * packed. Item position links it all: the same index selects the item, its channel and its bit, so
 * the order of the array must not change.
 */
#include "IoFsm/VoDecItemGroups.h"

#include <cstring>

#include "Base/iomodules/DecT2Layout.h"
#include "Base/iomodules/DecT3Layout.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoIoModuleParts.h"
#include "IoFsm/VoItemArrays.h"
#include "ZelBasic/DebugInfo.h"

namespace {

// Whether the frame fits the room; otherwise the failed check.
bool decFrameFits(const VoDecDigitalFrame& frame, const unsigned char* buffer, long length)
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
    // The loop below only sets bits, so an item that is off relies on the zero written here.
    std::memset(buffer, 0, static_cast<std::size_t>(frame.length));
    buffer[0] = frame.type;
    for (std::size_t i = 0; i < N; ++i) {
        if (stateOf(items[i])) {
            setFrameBit(buffer, frame.bitOf(static_cast<int>(i)));
        }
    }
    return frame.length;
}

} // namespace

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
        // An unbound item stays in the array and keeps its bit; m_bound only stops find() from
        // handing it out.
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
    if (!decFrameFits(m_frame, buffer, length)) {
        return 0;
    }
    if (toBuffer) {
        // Packs rawState(), the counterpart of the setRaw() below, whereas the output group packs
        // value().
        return decPackFrame(m_frame, buffer, m_items, [](const DiginItem& item) { return item.rawState(); });
    }
    for (int i = 0; i < N; ++i) {
        // Every item gets its bit, bound or not. Evaluating the new state is left to the separate
        // update() call.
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
        // Channels are computed from the index rather than stored, so the bound mark has to be
        // tested as well. The returned pointer leads into the group's own array and must not
        // outlive it.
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
    // The same N items are offered to each unit in turn, so one output can be bound for several
    // units, and a single success anywhere sets m_hasItems.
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
    // A read is refused before the buffer is looked at and is reported under a line of its own,
    // apart from the failed length check.
    if (!toBuffer) {
        DebugInfo::reportAssert(m_frame.source, m_frame.readLine);
        return 0;
    }
    if (!decFrameFits(m_frame, buffer, length)) {
        return 0;
    }
    return decPackFrame(m_frame, buffer, m_items, [](const DigoutItem& item) { return item.value(); });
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

// The member definitions live in this source file, so only the sizes named here can be linked;
// another module size needs its own line. The two input counts have to differ, and so do the two
// output counts, because instantiating the same specialization twice is an error.
template class VoDecDiginGroup<dect2::kDigitalInputs>;
template class VoDecDiginGroup<dect3::kDigitalInputs>;
template class VoDecDoutGroup<dect2::kDigitalOutputs>;
template class VoDecDoutGroup<dect3::kDigitalOutputs>;
