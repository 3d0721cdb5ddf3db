// The digital sensor supervision interfaces (namespace rb::diagnostics):
// a condition that is active or not, the resettable kind (filters whose
// timing restarts on reset) and the reporting kind, which can report its
// event again while the condition holds.
#ifndef DIAGNOSTICS_PRIMITIVES_ISENSORDIGITAL_H
#define DIAGNOSTICS_PRIMITIVES_ISENSORDIGITAL_H

namespace rb::diagnostics {

class ISensorDigital {
public:
    virtual ~ISensorDigital() = default;
    virtual bool isActive() = 0;
};

class ISensorDigitalResetTimer : public ISensorDigital {
public:
    bool isActive() override = 0;
    virtual void reset() = 0;
};

class ISDEventReport : public ISensorDigital {
public:
    bool isActive() override = 0;
    // Reports the event again when the condition is active; true then.
    virtual bool reportIfActive() = 0;
};

} // namespace rb::diagnostics

#endif
