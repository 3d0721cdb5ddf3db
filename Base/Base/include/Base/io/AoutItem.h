// IAoutItem / AoutItem: one analog output channel of a module, bound by the
// I/O table's analog output record: channel A (and, in two-channel mode,
// channel B) with their alternatives and age supervision, and an optional
// ramp.
//
//     two channels: output = a when a > 0, else -b when b > 0, else 0
//     ramp:         output moves towards channel A by one step per cycle;
//                   step up = interval x target / ramp-up time,
//                   step down = interval x (last ramp-up target) / ramp-down
//                   time, with interval the I/O cycle's current interval;
//                   a change of sign first ramps to zero
//     otherwise:    output = a
//
// Ramp times are in milliseconds; the ramped output is written into the
// ramped-value item each cycle.
#ifndef BASE_IO_AOUTITEM_H
#define BASE_IO_AOUTITEM_H

#include <cstdint>

#include "Base/io/IoOutputChannel.h"
#include "Base/iotable/OutputDbTableItems.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class IAoutItem {
public:
    virtual bool isConfigured() const = 0;
    virtual void setFeedback(double value) = 0;
    // May throw zel::iofsm::IoOutTimeoutException.
    virtual void update() = 0;
    virtual bool isNegative() const = 0;
    virtual std::int32_t absInt() const = 0;
    virtual double absValue() const = 0;
    virtual std::int32_t intValue() const = 0;
    virtual double value() const = 0;
    virtual void configure(const ProcessIdent& process, const OutputAnalogDbTableItem& entry,
                           std::int32_t ownModuleIndex) = 0;
    virtual void configureSecond(const ProcessIdent& process, const OutputAnalogDbTableItem& entry,
                                 std::int32_t ownModuleIndex) = 0;
    // Ramp mode needs the ramp-up, ramp-down and ramped-value items.
    virtual void configureRamp(const OutputAnalogDbTableItem& entry, std::int32_t ownModuleIndex) = 0;
    virtual void setSupervision(bool on) = 0;

protected:
    ~IAoutItem() = default;
};

class AoutItem : public IAoutItem {
public:
    explicit AoutItem(DataBaseAccess database = DataBaseAccess());
    virtual ~AoutItem();

    bool isConfigured() const override { return m_channelA.isConfigured(); }
    void setFeedback(double value) override;
    void update() override;
    bool isNegative() const override { return m_output < 0.0; }
    std::int32_t absInt() const override;
    double absValue() const override;
    std::int32_t intValue() const override { return static_cast<std::int32_t>(m_output); }
    double value() const override { return m_output; }
    void configure(const ProcessIdent& process, const OutputAnalogDbTableItem& entry,
                   std::int32_t ownModuleIndex) override;
    void configureSecond(const ProcessIdent& process, const OutputAnalogDbTableItem& entry,
                         std::int32_t ownModuleIndex) override;
    void configureRamp(const OutputAnalogDbTableItem& entry, std::int32_t ownModuleIndex) override;
    void setSupervision(bool on) override;

private:
    double ramp(double target);
    double readRampTime(const DataBaseIdent& ident);

    DataBaseAccess m_database;
    DataBaseIdent m_feedbackIdent;
    IoOutputChannel m_channelA;
    IoOutputChannel m_channelB;
    DataBaseIdent m_rampUpIdent;
    DataBaseIdent m_rampDownIdent;
    DataBaseIdent m_rampedIdent;
    double m_output;
    bool m_twoChannels;
    bool m_rampMode;
    bool m_rampingUp;
    bool m_rampingDown;
    double m_lastTargetUp;
    double m_stepUp;
    double m_stepDown;
    double m_lastOutput;
};

#endif
