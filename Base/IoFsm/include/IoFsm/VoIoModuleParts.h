// What the PDO parts of the I/O module types share: the frame checks
// (VoFrameChecks.h), the binding of a part's channels on the I/O table,
// the input groups (their items take the update, parameter changes and
// read status together; the split 10-bit analog inputs for the frames that
// carry them), the digital input frame (input i in frame bit i), the
// output channels (an analog and a digital item each), the word reports,
// the polls and the status parts (VoStatusParts). Each type's parts header
// (Vo<Type>Parts.h) builds on those it needs.
#ifndef IOFSM_VOIOMODULEPARTS_H
#define IOFSM_VOIOMODULEPARTS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Base/ModuleStatusItems.h"
#include "Base/io/AinItem.h"
#include "Base/io/AoutItem.h"
#include "Base/io/DiginItem.h"
#include "Base/io/DigoutItem.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IoTypes.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoFrameChecks.h"
#include "IoFsm/VoItemArrays.h"
#include "IoFsm/VoOutputUnits.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class CanMail;
class DbParamOrder;

namespace zel::io {
class IIoTable;
} // namespace zel::io


// Binds an analog input item as the type; true when it bound the item.
bool voBindAnalogInput(zel::io::IIoTable& table, IoType type, std::int32_t channel, const IoSignalParent& parent,
                       const ProcessIdent& process, AinBase& item);
// Binds an analog input item as the current type and then the voltage
// type (the later wins); true when it bound the item.
bool voBindAnalogInput(zel::io::IIoTable& table, IoType current, IoType voltage, std::int32_t channel,
                       const IoSignalParent& parent, const ProcessIdent& process, AinBase& item);
// Binds a digital input item as the type; true when it bound the item.
bool voBindDigitalInput(zel::io::IIoTable& table, IoType type, std::int32_t channel, const IoSignalParent& parent,
                        const ProcessIdent& process, DiginItem& item);

// Where an input of a part is bound: its point type and channel.
struct VoInputPoint {
    IoType type;
    std::int32_t channel;
};

// Binds a PWM channel (CurrentPWM before TruePWM: mode 4 or 3; a digital
// output: mode 2) for a unit, where the item is free or the unit is the own
// one; true when it bound an item.
struct VoPwmChannelTypes {
    IoType currentPwm;
    IoType truePwm;
    IoType digitalOut;
};
bool voBindPwmChannel(zel::io::IIoTable& table, const VoPwmChannelTypes& types, std::int32_t channel,
                      const VoOutputUnit& unit, const ProcessIdent& process, AoutItem& analog, DigoutItem& digital,
                      std::int32_t& mode);

// The raw value of a PWM output channel of the MMI, PWM and power I/O
// modules: 0 unbound; with the analog item bound, mode 3 (TruePWM)
// trunc(|value| x 10) up to 1000 and modes 4 .. lastCurrentMode (current)
// trunc(|value| x 0.5) up to 1500, any other mode a failed check (source,
// line) that keeps the fallback; a bound digital item gives 1 or 0 instead.
std::int32_t voPwmOutputRaw(const AoutItem& analog, const DigoutItem& digital, std::int32_t mode,
                           std::int32_t lastCurrentMode, std::int32_t fallback, const char* source, std::int32_t line);

// A module type's module status or module information report: the
// source and lines of its failed checks, the frame length, whether a
// short frame writes the last words again, and the items of the two words
// (ModuleStatusItems.h).
struct VoWordReportForm {
    const char* source;
    std::int32_t unpackLine;
    std::int32_t packLine;
    long length;
    bool rewritesOnShort;
    modulestatus::StatusItem part1Item;
    modulestatus::StatusItem part2Item;
};

// The module status and the module information of the I/O modules: part 1
// in bytes 1..4, part 2 in byte 5 (least length 6) or bytes 5..6 (least
// length 7), each into its item. A short frame is refused and, where the
// module says so, writes the last words again.
class VoIoWordReport : public PDOBase {
public:
    // The words of the module on the net.
    VoIoWordReport(const VoWordReportForm& form, std::int32_t net, std::int32_t moduleNumber,
                   DataBaseAccess database);

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    std::uint32_t getPart1() const { return m_part1; }
    std::uint32_t getPart2() const { return m_part2; }

private:
    void write();

    VoWordReportForm m_form;
    DataBaseAccess m_database;
    DataBaseIdent m_part1Ident;
    DataBaseIdent m_part2Ident;
    std::uint32_t m_part1;
    std::uint32_t m_part2;
};

// A report frame by its byte 0: 0 the status, 1 the module status, 2 the
// module information, each unpacked by its part; other codes and empty
// frames are dropped.
void voTakeReport(CanMail& mail, PDOBase& status, PDOBase& moduleStatus, PDOBase& moduleInfo);

// A one-byte poll of receive PDO 4, its refusals by the checks (length 1);
// those of the MMI, PWM and power I/O modules at lines 35 and 26.
class VoIoPoll : public PDOBase {
public:
    // The codes of the polls of the module status and the module
    // information.
    static constexpr std::uint8_t kModuleStatus = 1;
    static constexpr std::uint8_t kModuleInfo = 2;

    VoIoPoll(const char* source, std::uint8_t code) : VoIoPoll(VoPartChecks{source, 35, 26, 1}, code) {}

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

protected:
    VoIoPoll(const VoPartChecks& checks, std::uint8_t code) : m_checks(checks), m_code(code) {}

private:
    VoPartChecks m_checks;
    std::uint8_t m_code;
};

// The module status and module information reports of a module type and
// the failed-check sources of its two polls (VoIoPoll).
struct VoReportForms {
    VoWordReportForm moduleStatus;
    VoWordReportForm moduleInfo;
    const char* pollStatusSource;
    const char* pollInfoSource;
};

// N items of one kind on one database, built in place.
template <class Item, std::size_t N>
class VoItems {
public:
    explicit VoItems(const DataBaseAccess& database) : m_items(voitems::make<Item, N>(database)) {}

    Item& operator[](std::size_t at) { return m_items[at]; }
    const Item& operator[](std::size_t at) const { return m_items[at]; }
    typename std::array<Item, N>::iterator begin() { return m_items.begin(); }
    typename std::array<Item, N>::iterator end() { return m_items.end(); }

private:
    std::array<Item, N> m_items;
};

// An input part over N items: a part is used when it bound an item.
template <class Item, std::size_t N>
class VoInputGroup : public PDOBase {
public:
    static constexpr int kInputs = static_cast<int>(N);

    void update()
    {
        for (Item& item : m_items) {
            item.update();
        }
    }
    void onParameterChange(DbParamOrder& order)
    {
        for (Item& item : m_items) {
            item.onParameterChange(order);
        }
    }
    void setStatus(bool ok)
    {
        for (Item& item : m_items) {
            item.setStatus(ok);
        }
    }
    bool isUsed() const { return m_used; }

protected:
    VoInputGroup(const VoPartChecks& checks, DataBaseAccess database) : m_checks(checks), m_items(database) {}

    // Unpacks a frame the checks take: item i takes rawOf(buffer, i) and is
    // updated at once. Answers the checks' length, or 0 where they refuse
    // the frame.
    template <class RawOf>
    long unpackUpdating(const unsigned char* buffer, long length, bool toBuffer, RawOf rawOf)
    {
        if (!voTakesFrame(m_checks, buffer, length, toBuffer)) {
            return 0;
        }
        for (std::size_t i = 0; i < N; ++i) {
            m_items[i].setRaw(rawOf(buffer, static_cast<int>(i)));
            m_items[i].update();
        }
        return m_checks.length;
    }

    VoPartChecks m_checks;
    VoItems<Item, N> m_items;
    bool m_used = false;
};

// A digital input frame: input i in frame bit i.
template <std::size_t N>
class VoDigitalInputs : public VoInputGroup<DiginItem, N> {
public:
    long serialize(unsigned char* buffer, long length, bool toBuffer) override
    {
        if (!voTakesFrame(this->m_checks, buffer, length, toBuffer)) {
            return 0;
        }
        for (std::size_t i = 0; i < N; ++i) {
            this->m_items[i].setRaw(::frameBit(buffer, static_cast<int>(i)));
        }
        return this->m_checks.length;
    }

protected:
    using VoInputGroup<DiginItem, N>::VoInputGroup;

    // Input i bound to the digital input at pointOf(i) of the module on the
    // own unit.
    template <class PointOf>
    void bindInputs(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, const ProcessIdent& process,
                    PointOf pointOf)
    {
        const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
        for (std::size_t i = 0; i < N; ++i) {
            const VoInputPoint point = pointOf(static_cast<int>(i));
            if (voBindDigitalInput(table, point.type, point.channel, parent, process, this->m_items[i])) {
                this->m_used = true;
            }
        }
    }
};

// An analog input frame of a layout whose Frame carries the values and
// which Decode reads.
template <class Frame, Frame (*Decode)(const std::uint8_t*), std::size_t N>
class VoAnalogInputs : public VoInputGroup<AinItem, N> {
public:
    long serialize(unsigned char* buffer, long length, bool toBuffer) override
    {
        if (!voTakesFrame(this->m_checks, buffer, length, toBuffer)) {
            return 0;
        }
        const Frame in = Decode(buffer);
        for (std::size_t i = 0; i < N; ++i) {
            this->m_items[i].setRaw(in.values[i]);
        }
        return this->m_checks.length;
    }

protected:
    using VoInputGroup<AinItem, N>::VoInputGroup;

    // Input i of the frame bound to channels[N x frame + i] of the module on
    // the own unit, as a current or voltage input.
    void bindFrame(zel::io::IIoTable& table, IoType current, IoType voltage, const std::int32_t* channels, int frame,
                   std::int32_t net, std::int32_t moduleNumber, const ProcessIdent& process)
    {
        const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
        for (std::size_t i = 0; i < N; ++i) {
            if (voBindAnalogInput(table, current, voltage, channels[N * static_cast<std::size_t>(frame) + i], parent,
                                  process, this->m_items[i])) {
                this->m_used = true;
            }
        }
    }
};

// Six 10-bit analog inputs split over one frame (FrameBits.h): input i
// is bound to the analog input at pointOf(i) of the module on the own unit.
class VoSplitTenBitInputs : public VoInputGroup<AinItem, kSplitTenBitValues> {
public:
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    std::int32_t getRaw(int input) const { return m_items[static_cast<std::size_t>(input)].getRaw(); }

protected:
    VoSplitTenBitInputs(const VoPartChecks& checks, VoInputPoint (*pointOf)(int), zel::io::IIoTable& table,
                        std::int32_t net, std::int32_t moduleNumber, const ProcessIdent& process,
                        DataBaseAccess database);
};

// The status frame of a module over its interpreter, with the
// interpreter's exclusions read for the module: status parts 1 and 2 are
// written each into its item (by net 0 or 1) of the module's element.
template <class Interpreter>
class VoStatusParts : public PDOBase, public Interpreter {
protected:
    // The items of status parts 1 and 2 (ModuleStatusItems.h).
    struct Items {
        modulestatus::StatusItem part1;
        modulestatus::StatusItem part2;
    };

    VoStatusParts(const Items& items, std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
        : m_database(database),
          m_part1(modulestatus::itemOnNet(items.part1, net), DataBaseIdent::kOwnUnit, voElement(moduleNumber)),
          m_part2(modulestatus::itemOnNet(items.part2, net), DataBaseIdent::kOwnUnit, voElement(moduleNumber))
    {
        this->initExclusions(net == 1, voElement(moduleNumber), voOwnModuleNumber());
    }

    void write()
    {
        m_database.setDWord(m_part1, this->m_statusPart1);
        m_database.setDWord(m_part2, this->m_statusPart2);
    }

    DataBaseAccess m_database;

private:
    DataBaseIdent m_part1;
    DataBaseIdent m_part2;
};

// The status frame of the MMI and PWM I/O modules: the status word in
// bytes 1..4 and the status byte 5. A refused short frame writes the last
// words again where the module says so.
template <class Interpreter>
class VoStatusWords : public VoStatusParts<Interpreter> {
public:
    long serialize(unsigned char* buffer, long length, bool toBuffer) override
    {
        if (!voTakesFrame(m_checks, buffer, length, toBuffer)) {
            if (m_rewritesOnShort && !toBuffer) {
                this->write();
            }
            return 0;
        }
        this->m_statusPart1 = zel::bytes::load32(buffer + 1);
        this->m_statusPart2 = buffer[5];
        this->write();
        return m_checks.length;
    }

protected:
    using Items = typename VoStatusParts<Interpreter>::Items;

    VoStatusWords(const VoPartChecks& checks, bool rewritesOnShort, const Items& items, std::int32_t net,
                  std::int32_t moduleNumber, DataBaseAccess database)
        : VoStatusParts<Interpreter>(items, net, moduleNumber, database), m_checks(checks),
          m_rewritesOnShort(rewritesOnShort)
    {
    }

private:
    VoPartChecks m_checks;
    bool m_rewritesOnShort;
};

// N output channels of an output part, an analog and a digital item each:
// the digital item is updated first.
template <std::size_t N>
class VoOutputChannels : public PDOBase {
public:
    static constexpr int kChannels = static_cast<int>(N);

    // May throw zel::iofsm::IoOutTimeoutException.
    void update()
    {
        for (std::size_t k = 0; k < N; ++k) {
            m_digital[k].update();
            m_analog[k].update();
        }
    }
    void setSupervision(bool on)
    {
        for (std::size_t k = 0; k < N; ++k) {
            m_digital[k].setSupervision(on);
            m_analog[k].setSupervision(on);
        }
    }
    void setFeedback(int channel, bool ok)
    {
        m_digital[channel].setFeedback(ok);
        m_analog[channel].setFeedback(ok ? 1.0 : 0.0);
    }
    bool isUsed() const { return m_used; }

protected:
    explicit VoOutputChannels(DataBaseAccess database) : m_analog(database), m_digital(database) {}

    // Binds channel k as a PWM channel on channels[k] (voBindPwmChannel)
    // for each output unit, its mode into modes[k].
    void bindPwmChannels(zel::io::IIoTable& table, const VoPwmChannelTypes& types, const std::int32_t* channels,
                         std::int32_t net, std::int32_t moduleNumber, bool master, const ProcessIdent& process,
                         std::array<std::int32_t, N>& modes)
    {
        for (const VoOutputUnit& unit : voOutputUnits(table, net, moduleNumber, master)) {
            for (std::size_t k = 0; k < N; ++k) {
                if (voBindPwmChannel(table, types, channels[k], unit, process, m_analog[k], m_digital[k], modes[k])) {
                    m_used = true;
                }
            }
        }
    }

    VoItems<AoutItem, N> m_analog;
    VoItems<DigoutItem, N> m_digital;
    bool m_used = false;
};

#endif
