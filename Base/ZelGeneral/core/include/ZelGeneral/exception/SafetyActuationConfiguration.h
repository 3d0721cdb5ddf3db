// The safety-actuation configuration every thread is built with. The first
// flag tells a thread body to catch exceptions that escape its work and hand
// them to an exception handler; with it off an escaped exception leaves the
// crash-dump marker and ends the program. The combination first flag on,
// second flag off is refused.
#ifndef ZELGENERAL_EXCEPTION_SAFETYACTUATIONCONFIGURATION_H
#define ZELGENERAL_EXCEPTION_SAFETYACTUATIONCONFIGURATION_H

namespace zel::exception {

class ISafetyActuationConfiguration {
public:
    virtual ~ISafetyActuationConfiguration();
    // Catch exceptions of threads.
    virtual bool getFirstFlag() const = 0;
    virtual bool getSecondFlag() const = 0;
};

class SafetyActuationConfiguration : public ISafetyActuationConfiguration {
public:
    // (true, false) is a failed check and throws
    // zel::assert::AssertEqualFailure<bool> "Not allowed combination".
    SafetyActuationConfiguration(bool firstFlag, bool secondFlag);

    bool getFirstFlag() const override { return m_firstFlag; }
    bool getSecondFlag() const override { return m_secondFlag; }

private:
    bool m_firstFlag;
    bool m_secondFlag;
};

} // namespace zel::exception

#endif
