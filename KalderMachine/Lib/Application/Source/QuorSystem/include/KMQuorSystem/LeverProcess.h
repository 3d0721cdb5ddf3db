// LeverProcess ("LeverProcess", process 42): supervises the operator levers
// of the panels present (SYSCONF.TXT DISP_1, DISP_2), three analogue levers
// of three axes and one digital lever each. Lever l of panel p is element
// 4p + l of the lever items, the digital lever of panel p element 2p + 1.
//
//     DbParamOrder  DBI_LEV_IC_X/Y/Z      calibration -> DBI_PANEL_IS_CALIBRATED[p]
//                   DBI_DIGLEV_V_* (5)    DBI_DIGLEV_X/Y/BUTTON and the
//                                         DBI_DIGITAL_LEVER word (1 right,
//                                         2 left, 4 up, 8 down, 0x10 button)
//                   DBI_ALLOC_BY_OP_NO    the allocated panel (1 or else 0)
//     timer, 500 ms centring  DBI_LEV_OP_IS_CENTERED[p]: every deflection
//                             within +-0.00001, both middle positions, no
//                             digital lever input
//                   status    the status text codes per axis and lever,
//                             DBI_LEV_OP_HAS_ERROR[p], DBI_LEV_OP_STATUS[p]
//                             (byte l: lever l's status bits)
//                   with USE_MWD: DBI_MWD_PIPE_LEVER_MOVED (lever 0) and
//                             DBI_MWD_JOG_LEVER_MOVED (lever 2) of the
//                             allocated panel
//
// It builds once the 28 lever allocation connections of each present panel
// and the lever allocation process over them, which copies the allocated
// panel's lever items to the machine's, and resumes it when it starts
// itself. Held until the OS shell starts the processes; runs to the end of
// the program, as does its timer.
#ifndef KMQUORSYSTEM_LEVERPROCESS_H
#define KMQUORSYSTEM_LEVERPROCESS_H

#include <array>
#include <cstdint>

#include "Base/alloc/LeverAllocationProcess.h"
#include "Base/config/SystemConfiguration.h"
#include "KMConfiguration/KMConf.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "ZelGeneral/timer/ZelTimer.h"

class LeverProcess : public ZelProcess {
public:
    static constexpr std::int32_t kProcessId = 42;
    static constexpr ProcessSetup kSetup{TaskPriority::kLeverProcess, StackSize{8192}, MailboxSize{100}};
    static constexpr std::uint32_t kTimerId = 1;
    static constexpr std::int32_t kTimerPeriodMs = 500;
    static constexpr std::int32_t kPanels = 2;
    static constexpr std::int32_t kLevers = 3;
    static constexpr std::int32_t kConnectionsPerPanel = 28;

    // The configurations are not owned.
    LeverProcess(const kalder::KMConf& conf, const SystemConfiguration& system);

    void run() override;

    const LeverAllocationConnectionList& getConnections() const { return m_connections; }
    // The text code of a lever status word.
    static std::int32_t statusTextCode(std::int32_t status);

private:
    void handleMail(ZelMail& mail);
    void handleOrder(const DbParamOrder& order);
    // A digital lever direction: while pressed its axis value and the lever
    // word, released 0 in both.
    void writeDigitalLever(std::int32_t item, std::int32_t index, bool pressed, std::int32_t value,
                           std::int32_t word);
    void calibrationCheck();
    void centringCheck();
    void statusCheck();
    void mwdCheck();
    bool isLeverCentred(std::int32_t element);
    bool isLeverMoved(std::int32_t element);
    void subscribeItems();
    void buildConnections();

    bool readBool(std::int32_t item, std::int32_t index);
    std::int32_t readLong(std::int32_t item, std::int32_t index);
    float readFloat(std::int32_t item, std::int32_t index);
    void writeBool(std::int32_t item, std::int32_t index, bool value);
    void writeLong(std::int32_t item, std::int32_t index, std::int32_t value);

    std::array<bool, kPanels> m_panelPresent{};
    std::array<bool, 4 * kPanels> m_calibratedX{};
    std::array<bool, 4 * kPanels> m_calibratedY{};
    std::array<bool, 4 * kPanels> m_calibratedZ{};
    LeverAllocationConnectionList m_connections;
    ZelTimer* m_pTimer;
    const kalder::KMConf& m_conf;
    std::int32_t m_allocatedPanel = 0;
    LeverAllocationProcess* m_pAllocationProcess = nullptr;
    DataBaseAccess m_db;
};

#endif
