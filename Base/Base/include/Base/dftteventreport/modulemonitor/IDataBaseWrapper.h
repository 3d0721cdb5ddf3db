// IDataBaseWrapper: the parameter database as the module monitors reach
// it. DataBaseWrapper forwards every operation unchanged to a
// DataBaseAccess; the success flags are the caller's to look at.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_IDATABASEWRAPPER_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_IDATABASEWRAPPER_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseAccess.h"

namespace zel::dftteventreport::modulemonitor {

// Separates the monitors from the concrete database access: they call the abstract operations, and
// the wrapper passes each call to the access object it holds. Reads report success through a
// reference flag, while writes and subscriptions return nothing, so a caller learns no outcome
// from them.
class IDataBaseWrapper {
public:
    virtual std::int32_t getLong(const DataBaseIdent& key, bool& ok) = 0;
    virtual float getFloat(const DataBaseIdent& key, bool& ok) = 0;
    virtual bool getBool(const DataBaseIdent& key, bool& ok) = 0;
    // The value comes before the key here, the reverse of the other two setters.
    virtual void setLong(std::int32_t value, const DataBaseIdent& key) = 0;
    // Takes a double, but getFloat returns a float: 0.1 written here can never read back equal to
    // the double 0.1, so compare with a tolerance.
    virtual void setFloat(const DataBaseIdent& key, double value) = 0;
    virtual void setBool(const DataBaseIdent& key, bool value) = 0;
    virtual void subscribe(const DataBaseIdent& key, const ProcessIdent& process, bool always, bool mail) = 0;
    virtual std::int32_t getItemAttribute(const DataBaseIdent& key) = 0;

protected:
    // Protected and not virtual, so nobody can delete through this interface; the owner must keep
    // the concrete type.
    ~IDataBaseWrapper() = default;
};

class DataBaseWrapper : public IDataBaseWrapper {
public:
    explicit DataBaseWrapper(DataBaseAccess access = DataBaseAccess()) : m_access(access) {}
    virtual ~DataBaseWrapper() = default;

    std::int32_t getLong(const DataBaseIdent& key, bool& ok) override { return m_access.getLong(key, ok); }
    float getFloat(const DataBaseIdent& key, bool& ok) override { return m_access.getFloat(key, ok); }
    bool getBool(const DataBaseIdent& key, bool& ok) override { return m_access.getBool(key, ok); }
    // Swaps the arguments, because the access takes the key first.
    void setLong(std::int32_t value, const DataBaseIdent& key) override { m_access.setLong(key, value); }
    void setFloat(const DataBaseIdent& key, double value) override { m_access.setFloat(key, value); }
    void setBool(const DataBaseIdent& key, bool value) override { m_access.setBool(key, value); }
    void subscribe(const DataBaseIdent& key, const ProcessIdent& process, bool always, bool mail) override
    {
        m_access.subscribe(key, process, always, mail);
    }
    // The attribute is the item's type as the access reports it.
    std::int32_t getItemAttribute(const DataBaseIdent& key) override { return m_access.getType(key); }

private:
    DataBaseAccess m_access;
};

} // namespace zel::dftteventreport::modulemonitor

#endif
