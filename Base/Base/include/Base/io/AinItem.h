// IAnalogIn: the analog inputs of a module as its PDO parts drive them
// (AinItem here, the lever axis item elsewhere). AinBase: what both keep,
// the raw and scaled values, the identifiers of the raw, value, offset
// and status items, and the parameter items whose changes reach the
// input as the configuring process's parameter orders.
//
// AinItem: one analog input channel bound by the I/O table's analog input
// record. Each update writes the raw value and the value
//
//     diff  = raw - offset, wrapped into the half range when one is set
//     value = diff x scale (or the record's linearisation of the raw value)
//     value = (1 - k) x previous + k x value        with a filter item
//
// Scale, offset and filter factor follow their parameter items.
#ifndef BASE_IO_AINITEM_H
#define BASE_IO_AINITEM_H

#include <cstdint>
#include <vector>

#include "Base/iotable/InputDbTableItems.h"
#include "Base/iotable/LeverAxisDbTableItem.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;
class IDbLinearScaling;
class IOBase;

class IAnalogIn {
public:
    virtual void supervise() = 0;
    virtual void clearNewReading() = 0;
    virtual void setOwner(IOBase* owner) = 0;
    virtual void neutralSwitchStep() = 0;
    virtual void setRaw(std::int32_t raw) = 0;
    virtual std::int32_t getRaw() const = 0;
    virtual void update() = 0;
    virtual void onParameterChange(DbParamOrder& order) = 0;
    virtual void setStatus(bool ok) = 0;
    virtual void setExternalError(bool error) = 0;
    virtual void setHalfRange(std::int32_t halfRange) = 0;
    virtual void configure(const ProcessIdent& process, const LeverAxisDbTableItem& entry) = 0;
    virtual void configure(const ProcessIdent& process, const AnalogInputDbTableItem& entry) = 0;

protected:
    ~IAnalogIn() = default;
};

class AinBase : public IAnalogIn {
public:
    explicit AinBase(DataBaseAccess database);
    virtual ~AinBase();

    std::int32_t getRaw() const override { return m_raw; }
    void setStatus(bool ok) override;
    void supervise() override {}
    void clearNewReading() override {}
    void setOwner(IOBase*) override {}
    void neutralSwitchStep() override {}
    void configure(const ProcessIdent&, const LeverAxisDbTableItem&) override {}
    void configure(const ProcessIdent&, const AnalogInputDbTableItem&) override {}

    double getValue() const { return m_value; }

protected:
    // The element of an item of the own unit; unbound() names none.
    static DataBaseIdent ownItem(std::int32_t id, std::int32_t element);
    static DataBaseIdent unbound() { return ownItem(DataBaseIdent::kNoId, 0); }
    static bool isBound(const DataBaseIdent& ident) { return ident.id != DataBaseIdent::kNoId; }

    // The bound ones of the parameter items subscribed for the process, or
    // their subscriptions ended (for the process they were made for).
    typedef std::vector<const DataBaseIdent*> Parameters;
    void subscribeParameters(const ProcessIdent& process, const Parameters& parameters);
    void unsubscribeParameters(const Parameters& parameters);

    DataBaseAccess m_database;
    ProcessIdent m_process;
    double m_value;
    std::int32_t m_offset;
    std::int32_t m_raw;
    DataBaseIdent m_valueIdent;
    DataBaseIdent m_rawIdent;
    DataBaseIdent m_offsetIdent;
    DataBaseIdent m_statusIdent;
};

class AinItem : public AinBase {
public:
    explicit AinItem(DataBaseAccess database = DataBaseAccess());
    ~AinItem() override;

    void setRaw(std::int32_t raw) override { m_raw = raw; }
    void update() override;
    void onParameterChange(DbParamOrder& order) override;
    void setExternalError(bool) override {}
    void setHalfRange(std::int32_t halfRange) override { m_halfRange = halfRange; }
    using AinBase::configure;
    void configure(const ProcessIdent& process, const AnalogInputDbTableItem& entry) override;
    // Wraps diff into [threshold - modulus, threshold] instead of the
    // symmetric half range.
    void setAsymmetricWrap(std::int32_t threshold, std::int32_t modulus);

private:
    double convert(double diff);
    Parameters parameters() const { return {&m_scaleIdent, &m_offsetIdent, &m_filterIdent}; }

    double m_filter;
    DataBaseIdent m_filterIdent;
    IDbLinearScaling* m_pScaling;
    std::int32_t m_halfRange;
    double m_scale;
    DataBaseIdent m_scaleIdent;
    bool m_valueIsFloat;
    bool m_symmetricWrap;
    std::int32_t m_wrapModulus;
    std::int32_t m_wrapThreshold;
};

#endif
