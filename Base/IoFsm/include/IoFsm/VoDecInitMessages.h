// What the initialisation messages of the decoders T2 and T3 share (each
// decoder type's Vo<Type>InitMessages.h): the packing checks, the channel
// parents, the module's record, the messages of the record's parameters
// (VoDecInitParameters over a form of the message), and the three messages
// of the same content, written once over the decoder's description (its
// <Type>Init beside its messages):
//
//     VoDecInitAin<D>   00, one bit a used analog channel from byte 1 on
//                       (an analog input or a lever axis bound)
//     VoDecInitSend<D>  06, send parameters 1..7 of the record
//     VoDecInitSync<D>  09, sync parameters 1, 4, 2, 5, 3, 6 of the record
//
// A description gives the record and how the table finds it, and the
// decoder's layout (DecInitLayout). Packing with toBuffer false, or into
// less room than the message needs, is a failed check under the source
// that answers 0.
#ifndef IOFSM_VODECINITMESSAGES_H
#define IOFSM_VODECINITMESSAGES_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "Base/iotable/IoTypes.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoFrameChecks.h"

// A message of a decoder's initialisation and the room it is packed into.
struct VoDecInitMessage {
    PDOBase* message;
    long room;
};

// The failed-check lines of one message: too little room, unpacking.
struct DecInitCheckLines {
    std::int32_t room;
    std::int32_t read;
};

namespace decinit {

// Packs a parameter message: the type in byte 0, then the low bytes of the
// count values from the byte given on, value order[i] at place i. Answers
// the length, or 0 where the message may not be packed (voFillsFrame).
long packParameters(const char* source, DecInitCheckLines lines, unsigned char* buffer, long length, bool toBuffer,
                    long needed, std::uint8_t message, int firstByte, const std::int32_t* values, const int* order,
                    int count);

// Calls take with the signal parent of the module on each unit of
// getConfiguredUnitIndexes; a net other than 0 and 1 is a failed check under the
// source at the line (voNetOk) and takes nothing.
void forEachParent(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, bool master,
                   const char* source, std::int32_t netLine, const std::function<void(const IoSignalParent&)>& take);

// The module's record, its defaults when the table has none.
template <class Decoder>
typename Decoder::Record record(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber)
{
    typename Decoder::Record found;
    Decoder::find(table, net, moduleNumber, found);
    return found;
}

// The record's fields, in the order given, into the message's values.
template <class Record, std::size_t N>
void takeFields(const Record& record, std::int32_t Record::*const (&fields)[N], std::int32_t (&values)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = record.*fields[i];
    }
}

} // namespace decinit

// What the shared messages need to know of a decoder: the failed-check
// source, the analog channels and their point types, the messages' types,
// and the failed-check lines of the net check and of each message.
struct DecInitLayout {
    const char* source;
    int analogChannels;
    std::int32_t firstAnalogChannel;
    IoType analogIn;
    IoType leverAxis;
    long ainLength;
    std::int32_t ainNetLine;
    DecInitCheckLines ainLines;
    DecInitCheckLines sendLines;
    DecInitCheckLines syncLines;
    std::uint8_t analogEnablesMessage;
    std::uint8_t periodsMessage;
    std::uint8_t syncMessage;
    int firstPeriodByte;
};

// The analog enables, from the bindings of the units of getConfiguredUnitIndexes
// (nets 0 and 1 only; another is a failed check and leaves every channel
// unused).
template <class Decoder>
class VoDecInitAin : public PDOBase {
public:
    static constexpr long kLength = Decoder::kLayout.ainLength;
    static constexpr int kChannels = Decoder::kLayout.analogChannels;

    VoDecInitAin(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    bool m_used[kChannels];
};

template <class Decoder>
VoDecInitAin<Decoder>::VoDecInitAin(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_used{}
{
    const DecInitLayout& layout = Decoder::kLayout;
    decinit::forEachParent(table, net, moduleNumber, master, layout.source, layout.ainNetLine,
                           [&](const IoSignalParent& parent) {
                               for (int j = 0; j < kChannels; ++j) {
                                   const std::int32_t channel = layout.firstAnalogChannel + j;
                                   m_used[j] = m_used[j] || table.hasPoint(layout.analogIn, channel, parent) ||
                                       table.hasPoint(layout.leverAxis, channel, parent);
                               }
                           });
}

template <class Decoder>
long VoDecInitAin<Decoder>::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    const DecInitCheckLines lines = Decoder::kLayout.ainLines;
    if (!voFillsFrame({Decoder::kLayout.source, lines.read, lines.room, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = Decoder::kLayout.analogEnablesMessage;
    for (long i = 1; i < kLength; ++i) {
        buffer[i] = 0;
    }
    for (int j = 0; j < kChannels; ++j) {
        if (m_used[j]) {
            setFrameBit(buffer, kFirstAnalogEnableBit + j);
        }
    }
    return kLength;
}

// The form of a message of a record's parameters: the message type and
// length, the failed-check lines, and the record's fields packed as low
// bytes from the first byte on, field order[i] at place i
// (decinit::packParameters).
template <class Record, std::size_t N>
struct DecInitParameterForm {
    std::uint8_t message;
    long length;
    DecInitCheckLines lines;
    int firstByte;
    std::int32_t Record::*fields[N];
    int order[N];
};

// A message of the decoder's record by its form.
template <class Decoder, const auto& Form>
class VoDecInitParameters : public PDOBase {
public:
    static constexpr long kLength = Form.length;

    VoDecInitParameters(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
    {
        decinit::takeFields(decinit::record<Decoder>(table, net, moduleNumber), Form.fields, m_values);
    }

    long serialize(unsigned char* buffer, long length, bool toBuffer) override
    {
        return decinit::packParameters(Decoder::kLayout.source, Form.lines, buffer, length, toBuffer, kLength,
                                       Form.message, Form.firstByte, m_values, Form.order,
                                       static_cast<int>(kCount));
    }

private:
    static constexpr std::size_t kCount = std::extent<decltype(Form.fields)>::value;

    std::int32_t m_values[kCount];
};

// The send parameters 1..7 in byte order: the periods of the digital
// inputs, the analog groups, the keyboard, the counters and encoders and
// the status, then parameters 6 and 7.
template <class D, class R = typename D::Record>
inline constexpr DecInitParameterForm<R, 7> kDecInitSendForm{
    D::kLayout.periodsMessage, 8, D::kLayout.sendLines, D::kLayout.firstPeriodByte,
    {&R::m_lSend1, &R::m_lSend2, &R::m_lSend3, &R::m_lSend4, &R::m_lSend5, &R::m_lSend6, &R::m_lSend7},
    {0, 1, 2, 3, 4, 5, 6}};

// The sync parameters 1, 4, 2, 5, 3, 6.
template <class D, class R = typename D::Record>
inline constexpr DecInitParameterForm<R, 6> kDecInitSyncForm{
    D::kLayout.syncMessage, 7, D::kLayout.syncLines, 1,
    {&R::m_lSyncA1, &R::m_lSyncA2, &R::m_lSyncA3, &R::m_lSyncB1, &R::m_lSyncB2, &R::m_lSyncB3},
    {0, 3, 1, 4, 2, 5}};

template <class Decoder>
using VoDecInitSend = VoDecInitParameters<Decoder, kDecInitSendForm<Decoder>>;
template <class Decoder>
using VoDecInitSync = VoDecInitParameters<Decoder, kDecInitSyncForm<Decoder>>;

#endif
