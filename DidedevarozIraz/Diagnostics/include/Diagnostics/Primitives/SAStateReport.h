// SAStateReport: the reporting end of an analog chain. It keeps one
// reported state (0 none, 1 warning, 2 error, 3 cable broken) and reports
// each change with the machine functions' sender: the new state's event
// raised first, then the old state's event cleared. Every query reads the
// sensor's cable break, error and warning in this order; the query's own
// kind sets its state when it holds, and none of the three holding sets 0.
// The resends report the queried kind again although the state is
// unchanged.
#ifndef DIAGNOSTICS_PRIMITIVES_SASTATEREPORT_H
#define DIAGNOSTICS_PRIMITIVES_SASTATEREPORT_H

#include <cstdint>

#include "Diagnostics/Primitives/ISensorAnalog.h"
#include "QuorSystem/IEventReport.h"

namespace rb::diagnostics {

class SAStateReport : public ISSSTStateReport {
public:
    SAStateReport(ISensorAnalog* sensor, IEventReport* eventReport, std::int32_t warningEventId,
                  std::int32_t errorEventId, std::int32_t cableBreakEventId, std::int32_t id);

    bool isWarning() override { return query(kWarning, false); }
    bool isError() override { return query(kError, false); }
    bool isCableBroken() override { return query(kCableBroken, false); }
    bool resendWarning() override { return query(kWarning, true); }
    bool resendError() override { return query(kError, true); }
    bool resendCableBroken() override { return query(kCableBroken, true); }

private:
    static constexpr std::int32_t kNone = 0;
    static constexpr std::int32_t kWarning = 1;
    static constexpr std::int32_t kError = 2;
    static constexpr std::int32_t kCableBroken = 3;

    bool query(std::int32_t kind, bool force);
    void setState(std::int32_t state, bool force);
    std::int32_t eventOf(std::int32_t state) const;

    ISensorAnalog* m_pISensor;
    IEventReport* m_pEventReport;
    std::int32_t m_warningEventId;
    std::int32_t m_errorEventId;
    std::int32_t m_cableBreakEventId;
    [[maybe_unused]] std::int32_t m_id;
    std::int32_t m_reportedState;
};

} // namespace rb::diagnostics

#endif
