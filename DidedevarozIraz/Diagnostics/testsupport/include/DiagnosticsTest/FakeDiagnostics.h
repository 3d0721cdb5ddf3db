// An IDiagnostics for tests: every query answers what the test set by its
// name (set("thrustHasError", true)); unset, the error and warning queries
// answer false and the others true. The queries asked are kept in order.
#ifndef DIAGNOSTICSTEST_FAKEDIAGNOSTICS_H
#define DIAGNOSTICSTEST_FAKEDIAGNOSTICS_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Diagnostics/IDiagnostics.h"

namespace rb::test {

// Stands in for the real diagnostics by sending each query override through answer() under a fixed
// text key, normally the method's own name. answer() logs the key, then returns the value stored
// by set() or a default worked out from the key's spelling. The flag pair bypasses this path: it
// shares only m_flag, so it leaves no log entry and set() cannot change it. Stored answers last
// for the object's life unless overwritten.
class FakeDiagnostics : public IDiagnostics {
public:
    FakeDiagnostics() = default;
    virtual ~FakeDiagnostics() = default;

    // The key must match the text passed to answer() exactly, including case. Setting the same key
    // again replaces the earlier value.
    void set(const std::string& query, bool value) { m_answers[query] = value; }
    // Returns the live log, not a snapshot: later queries extend it and clearAsked() empties it,
    // so copy it to compare two phases of a test.
    const std::vector<std::string>& asked() const { return m_asked; }
    // Drops the log only; stored answers and the flag stay as they are.
    void clearAsked() { m_asked.clear(); }

    bool checkLeversAndDriveStart() override { return answer("checkLeversAndDriveStart"); }
    bool driveHasNoError() override { return answer("driveHasNoError"); }
    bool driveHasError() override { return answer("driveHasError"); }
    bool driveIsMotorErrorClear() override { return answer("driveIsMotorErrorClear"); }
    bool driveIsReady() override { return answer("driveIsReady"); }
    bool driveIsAvailable() override { return answer("driveIsAvailable"); }
    // The stored bool limits the result to 1 or 0. Unset, it gives 1, since the key contains
    // neither "Error" nor "Warning".
    std::int32_t checkCollisionAndThrust() override { return answer("checkCollisionAndThrust") ? 1 : 0; }
    bool isThrustReady() override { return answer("isThrustReady"); }
    bool isThrustMotorRunning() override { return answer("isThrustMotorRunning"); }
    bool isSecondaryConditionMet() override { return answer("isSecondaryConditionMet"); }
    bool isTertiaryConditionMet() override { return answer("isTertiaryConditionMet"); }
    bool thrustHasWarning() override { return answer("thrustHasWarning"); }
    bool thrustHasError() override { return answer("thrustHasError"); }
    bool checkLeversAndThrustStart() override { return answer("checkLeversAndThrustStart"); }
    bool lubeHasWarning() override { return answer("lubeHasWarning"); }
    bool lubeHasError() override { return answer("lubeHasError"); }
    bool lubeCheckTemperature() override { return answer("lubeCheckTemperature"); }
    bool update() override { return answer("update"); }
    bool checkWrenchesAndThrust() override { return answer("checkWrenchesAndThrust"); }
    bool checkRotation1() override { return answer("checkRotation1"); }
    bool checkRotationOnce1() override { return answer("checkRotationOnce1"); }
    bool checkRotation2() override { return answer("checkRotation2"); }
    bool checkRotationOnce2() override { return answer("checkRotationOnce2"); }
    bool checkDrillStart() override { return answer("checkDrillStart"); }
    bool driveCheckRunningWithCondition() override { return answer("driveCheckRunningWithCondition"); }
    bool checkWrenchesAndGear() override { return answer("checkWrenchesAndGear"); }
    bool checkDrillContinue() override { return answer("checkDrillContinue"); }
    bool checkMakeBreak1() override { return answer("checkMakeBreak1"); }
    bool checkGearAndRunningOnce1() override { return answer("checkGearAndRunningOnce1"); }
    bool checkMakeBreak2() override { return answer("checkMakeBreak2"); }
    bool checkGearAndRunningOnce2() override { return answer("checkGearAndRunningOnce2"); }
    bool checkMakeBreak3() override { return answer("checkMakeBreak3"); }
    bool checkGearAndRunningOnce3() override { return answer("checkGearAndRunningOnce3"); }
    void setFlag(bool flag) override { m_flag = flag; }
    bool getFlag() override { return m_flag; }
    bool driveIsFirstInputClear() override { return answer("driveIsFirstInputClear"); }
    bool driveIsSecondInputClear() override { return answer("driveIsSecondInputClear"); }
    // Answers the entry "isDriveMotorStartOk(true)" or "...(false)".
    bool isDriveMotorStartOk(bool delayRunning) override
    {
        // The argument is part of the key, so the two cases are set and logged separately. An
        // entry for plain "isDriveMotorStartOk" affects neither.
        return answer(delayRunning ? "isDriveMotorStartOk(true)" : "isDriveMotorStartOk(false)");
    }
    bool hasDriveMotorWarning() override { return answer("hasDriveMotorWarning"); }
    bool getHydDriveContactor() override { return answer("getHydDriveContactor"); }
    bool isHydDriveWorking() override { return answer("isHydDriveWorking"); }
    bool driveIsRunning() override { return answer("driveIsRunning"); }

private:
    bool answer(const char* query)
    {
        // Logged before the lookup, so unset queries are recorded too, and repeated ones appear
        // once per call.
        m_asked.emplace_back(query);
        // find() leaves the map untouched; operator[] would insert false for an unset key and
        // override its default.
        const auto found = m_answers.find(query);
        if (found != m_answers.end()) {
            return found->second;
        }
        const std::string name(query);
        // "thrustHasError" contains "Error" and neither exclusion, so it defaults to false.
        // "driveHasNoError" and "driveIsMotorErrorClear" also contain "Error", but "NoError" and
        // "Clear" exclude them, so they default to true.
        const bool problem = (name.find("Error") != std::string::npos || name.find("Warning") != std::string::npos) &&
                             name.find("NoError") == std::string::npos && name.find("Clear") == std::string::npos;
        return !problem;
    }

    std::map<std::string, bool> m_answers;
    std::vector<std::string> m_asked;
    bool m_flag = false;
};

} // namespace rb::test

#endif
