// The analog sensor supervision interfaces (namespace rb::diagnostics):
//   ISensorAnalog      warning, error and cable-break judgements;
//   ISSSTStateReport   the same with resends that report the queried kind
//                      again while it holds;
//   ISensorCableBreak  the cable-break judgement of a raw count alone;
//   ISCBEvtReport      its reporting end: update takes a new judgement
//                      (reporting a new break when asked to), the query
//                      answers the last one.
#ifndef DIAGNOSTICS_PRIMITIVES_ISENSORANALOG_H
#define DIAGNOSTICS_PRIMITIVES_ISENSORANALOG_H

namespace rb::diagnostics {

class ISensorAnalog {
public:
    virtual ~ISensorAnalog() = default;
    virtual bool isWarning() = 0;
    virtual bool isError() = 0;
    virtual bool isCableBroken() = 0;
};

class ISSSTStateReport : public ISensorAnalog {
public:
    bool isWarning() override = 0;
    bool isError() override = 0;
    bool isCableBroken() override = 0;
    virtual bool resendWarning() = 0;
    virtual bool resendError() = 0;
    virtual bool resendCableBroken() = 0;
};

class ISensorCableBreak {
public:
    virtual bool isCableBroken() = 0;

protected:
    ~ISensorCableBreak() = default;
};

class ISCBEvtReport {
public:
    virtual bool isCableBroken() = 0;
    virtual bool reportIfBroken() = 0;
    virtual void update(bool report) = 0;

protected:
    ~ISCBEvtReport() = default;
};

} // namespace rb::diagnostics

#endif
