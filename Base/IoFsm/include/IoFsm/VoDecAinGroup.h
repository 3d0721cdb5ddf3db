// VoDecAinGroup: what the analog groups of the decoders T2 and T3 share:
// one item per input of consecutive channels from the first one, bound for
// the own unit index. A channel with a lever-axis entry gets a LeverAxisT2,
// any other an AinItem, configured when the channel has an analog-input
// entry; configured items are found by their channel. The group passes the
// module's per-cycle calls to all its items. The group refuses a missing
// or short frame either way (a failed check with the length, answering 0).
// VoDecAinFrame packs and unpacks the frame as the payload of the decoder's
// layout (AnalogIn: the group and the inputs' raw values).
#ifndef IOFSM_VODECAINGROUP_H
#define IOFSM_VODECAINGROUP_H

#include <cstdint>
#include <memory>
#include <vector>

#include "Base/io/AinItem.h"
#include "Base/iotable/IoTypes.h"
#include "IoFsm/PDOBase.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;
class IOBase;

namespace zel::io {
class IIoTable;
} // namespace zel::io

// A decoder's analog group: its inputs, their point types, and where a
// missing or short frame of the length is reported.
struct VoDecAinKind {
    int inputs;
    IoType leverType;
    IoType analogType;
    const char* source;
    std::int32_t shortLine;
    long length;
};

class VoDecAinGroup : public PDOBase {
public:
    ~VoDecAinGroup() override;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

    void update();
    // The neutral-switch step of the lever axes.
    void first();
    void onParameterChange(DbParamOrder& order);
    void setStatus(bool ok);
    void setExternalError(bool error);
    void supervise();
    void clearNewReadings();
    void setOwner(IOBase* owner);
    bool hasItems() const { return m_hasItems; }
    // The item bound to the channel, or none.
    IAnalogIn* find(std::int32_t channel) const;
    AinBase& item(int input) { return *m_items[static_cast<std::size_t>(input)]; }

protected:
    VoDecAinGroup(const VoDecAinKind& kind, std::int32_t net, std::int32_t moduleNumber, std::int32_t firstChannel,
                  std::uint8_t group, zel::io::IIoTable& table, const ProcessIdent& process,
                  DataBaseAccess database);

    int inputs() const { return static_cast<int>(m_items.size()); }
    std::uint8_t group() const { return m_group; }
    // The items' raw values into a frame of the kind's length, and back.
    virtual void pack(unsigned char* buffer) = 0;
    virtual void unpack(const unsigned char* buffer) = 0;

private:
    VoDecAinKind m_kind;
    std::vector<std::unique_ptr<AinBase>> m_items;
    std::vector<std::int32_t> m_channels;
    bool m_hasItems;
    std::uint8_t m_group;
};

// A decoder's analog group whose frame the layout's Put writes and Of reads.
template <class AnalogIn, void (*Put)(const AnalogIn&, std::uint8_t*), AnalogIn (*Of)(const std::uint8_t*)>
class VoDecAinFrame : public VoDecAinGroup {
protected:
    using VoDecAinGroup::VoDecAinGroup;

private:
    void pack(unsigned char* buffer) override
    {
        AnalogIn in;
        in.group = group();
        for (int i = 0; i < inputs(); ++i) {
            in.values[i] = item(i).getRaw();
        }
        Put(in, buffer);
    }

    void unpack(const unsigned char* buffer) override
    {
        const AnalogIn in = Of(buffer);
        for (int i = 0; i < inputs(); ++i) {
            item(i).setRaw(in.values[i]);
        }
    }
};

#endif
