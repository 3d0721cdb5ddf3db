// ControlVariable: a named, typed tuning value of the rig simulation
// ("DisableSend", "MaxDrillSpeed", ...) with limits, backed by a database
// item of its own (id from DbIdFactory, index -3) so that the request
// protocol, the menus and the database routing read and write it like any
// other item. The kinds ControlBool, ControlLong and ControlDouble each take
// their own setter; a setter of another kind is a failed check (source
// "ControlVariable") and changes nothing.
//
// A set that changes the value writes the database item and tells the
// observers (among them the control-variable file). Equal values change
// nothing; doubles count as equal within 2^-48 of the larger magnitude.
// The name is not copied: its text must live as long as the variable.
#ifndef HELVIKBASE_CONTROLVARIABLE_H
#define HELVIKBASE_CONTROLVARIABLE_H

#include <atomic>
#include <cstdint>

#include "HelvikBase/Observer.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/DataBaseTableItem.h"

class ControlVariable : public Observable {
public:
    virtual void setDWord(std::uint32_t value);
    virtual void setBool(bool value);
    virtual void setLong(std::int32_t value);
    virtual void setDouble(double value);
    virtual ~ControlVariable();

    const char* getName() const { return m_name; }
    // 0 long, 2 bool, 7 double.
    std::int32_t getValueType() const { return m_valueType; }
    std::int32_t getId() const { return m_ident.id; }
    const DataBaseIdent& getIdent() const { return m_ident; }
    double getDefault() const { return m_default; }
    double getMinimum() const { return m_minimum; }
    double getMaximum() const { return m_maximum; }

    // The definition of the variable's database item: one element, empty
    // name, storage place 7, no flags, access for all.
    DataBaseTableItem makeItem(std::int32_t memoryType) const;

protected:
    ControlVariable(std::int32_t valueType, const char* name, double minimum, double defaultValue, double maximum);
    // The value changed: written to the item, the observers told.
    void changed();

private:
    std::int32_t m_valueType;
    const char* m_name;
    DataBaseIdent m_ident;
    double m_default;
    double m_minimum;
    double m_maximum;
};

class ControlBool : public ControlVariable {
public:
    // Minimum 0, maximum 1; true exactly when the default is above 0.
    ControlBool(const char* name, double defaultValue);
    void setBool(bool value) override;
    bool getValue() const { return m_value; }

private:
    std::atomic<bool> m_value;
};

class ControlLong : public ControlVariable {
public:
    // Starts at the default truncated toward zero (beyond the 32-bit range:
    // its nearest end).
    ControlLong(const char* name, double minimum, double defaultValue, double maximum);
    void setLong(std::int32_t value) override;
    std::int32_t getValue() const { return m_value; }

private:
    std::atomic<std::int32_t> m_value;
};

class ControlDouble : public ControlVariable {
public:
    ControlDouble(const char* name, double minimum, double defaultValue, double maximum);
    void setDouble(double value) override;
    double getValue() const { return m_value; }

private:
    std::atomic<double> m_value;
};

// The width of a control variable's edit field: the characters of the
// larger of |minimum| and maximum, rounded, plus extra; at least 7.
int displayWidthOf(const ControlVariable& variable, int extra);

#endif
