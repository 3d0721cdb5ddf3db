// IDigoutItem / DigoutItem: one digital output channel of a module, bound by
// the I/O table's output record: the request item (bool or long) with its
// optional alternative (force) item and age supervision (IoOutputChannel),
// and the feedback (OK) item that receives the state sent.
//
// Output identifiers carry the own application module's index as their unit.
#ifndef BASE_IO_DIGOUTITEM_H
#define BASE_IO_DIGOUTITEM_H

#include <cstdint>

#include "Base/io/IoOutputChannel.h"
#include "Base/iotable/OutputDbTableItems.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class IDigoutItem {
public:
    virtual bool isConfigured() const = 0;
    virtual void setFeedback(bool value) = 0;
    // May throw zel::iofsm::IoOutTimeoutException.
    virtual void update() = 0;
    virtual bool value() const = 0;
    virtual void configure(const ProcessIdent& process, const OutputDbTableItem& entry,
                           std::int32_t ownModuleIndex) = 0;
    virtual void setSupervision(bool on) = 0;

protected:
    ~IDigoutItem() = default;
};

class DigoutItem : public IDigoutItem {
public:
    explicit DigoutItem(DataBaseAccess database = DataBaseAccess());
    virtual ~DigoutItem();

    bool isConfigured() const override { return m_channel.isConfigured(); }
    void setFeedback(bool value) override;
    void update() override;
    bool value() const override { return m_value; }
    void configure(const ProcessIdent& process, const OutputDbTableItem& entry,
                   std::int32_t ownModuleIndex) override;
    void setSupervision(bool on) override { m_channel.setSupervision(on); }

private:
    DataBaseAccess m_database;
    bool m_value;
    DataBaseIdent m_feedbackIdent;
    IoOutputChannel m_channel;
};

#endif
