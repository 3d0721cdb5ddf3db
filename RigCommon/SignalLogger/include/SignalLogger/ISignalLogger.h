// ISignalLogger: watches one database item element and decides when its
// value goes to the signal log. The client (SignalLoggerClient) gives each
// logger its signal id, lets it subscribe, triggers its initial value,
// forwards the change orders and calls sample on every timer tick; the
// logger hands each value to log to the client as a long or a float.
//
// A logger is inactive until its initial value has been logged: sample does
// nothing and change orders of the value are ignored. Failed reads are
// failed checks; the logger goes on.
#ifndef SIGNALLOGGER_ISIGNALLOGGER_H
#define SIGNALLOGGER_ISIGNALLOGGER_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class DbParamOrder;
class ProcessIdent;

namespace siglog {

// Where loggers hand their values.
class ISignalLoggerClient {
public:
    virtual ~ISignalLoggerClient() = default;
    virtual void logLong(std::int32_t signalId, std::int32_t value) = 0;
    virtual void logFloat(std::int32_t signalId, double value) = 0;
};

class ISignalLogger {
public:
    explicit ISignalLogger(const ZelString& alias);
    ISignalLogger(const ISignalLogger&) = delete;
    ISignalLogger& operator=(const ISignalLogger&) = delete;
    virtual ~ISignalLogger();

    // Reads the current value and logs it unconditionally.
    virtual void logInitialValue() = 0;
    // Subscribes what the logger follows by mail and learns the item's type.
    virtual void subscribe(const ProcessIdent& process) = 0;
    virtual void onParameterOrder(const DbParamOrder& order) = 0;
    // Work of every timer tick.
    virtual void sample() = 0;

    bool isActive() const { return m_initialValueLogged; }
    // Once until reset: marks the logger active and logs the initial value.
    void triggerInitialValue();
    void resetInitialValue() { m_initialValueLogged = false; }
    void setClient(ISignalLoggerClient* client) { m_client = client; }
    void setSignalId(std::int32_t id) { m_signalId = id; }
    std::int32_t getSignalId() const { return m_signalId; }
    const ZelString& getAlias() const { return m_alias; }

protected:
    void logLong(std::int32_t value);
    void logFloat(double value);
    // Same item and element index, whatever the unit the order names.
    static bool isSameElement(const DataBaseIdent& a, const DataBaseIdent& b)
    {
        return a.id == b.id && a.index == b.index;
    }

    DataBaseAccess m_database;

private:
    ZelString m_alias;
    bool m_initialValueLogged;
    std::int32_t m_signalId;
    ISignalLoggerClient* m_client;
};

} // namespace siglog

#endif
