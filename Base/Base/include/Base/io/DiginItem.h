// IDiginItem / DiginItem: one digital input channel of a module, bound to
// its items by the I/O table's digital input record:
//
//     raw item    <- the channel's state as received (bool, or long 0/1)
//     value item  <- raw XOR invert (bool, or float 0/1 for a long raw item)
//     status item <- whether the channel's input arrived this cycle
//
// The invert flag follows its parameter item through the change mails the
// owning process receives (onParameterChange).
#ifndef BASE_IO_DIGINITEM_H
#define BASE_IO_DIGINITEM_H

#include "Base/iotable/InputDbTableItems.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

class IDiginItem {
public:
    virtual bool value() const = 0;
    virtual void setStatus(bool ok) = 0;
    virtual bool rawState() const = 0;
    // True when the raw item is of type long.
    virtual bool configure(const ProcessIdent& process, const DigitalInputDbTableItem& entry) = 0;
    virtual void setRaw(bool raw) = 0;
    virtual void update() = 0;
    virtual void onParameterChange(DbParamOrder& order) = 0;

protected:
    ~IDiginItem() = default;
};

class DiginItem : public IDiginItem {
public:
    explicit DiginItem(DataBaseAccess database = DataBaseAccess());
    virtual ~DiginItem();

    bool value() const override { return m_value; }
    void setStatus(bool ok) override;
    bool rawState() const override { return m_raw; }
    bool configure(const ProcessIdent& process, const DigitalInputDbTableItem& entry) override;
    void setRaw(bool raw) override { m_raw = raw; }
    void update() override;
    void onParameterChange(DbParamOrder& order) override;

    bool isInverted() const { return m_invert; }

private:
    DataBaseAccess m_database;
    ProcessIdent m_process;
    DataBaseIdent m_statusIdent;
    bool m_value;
    DataBaseIdent m_valueIdent;
    bool m_raw;
    DataBaseIdent m_rawIdent;
    bool m_invert;
    DataBaseIdent m_invertIdent;
    bool m_numeric;
};

#endif
