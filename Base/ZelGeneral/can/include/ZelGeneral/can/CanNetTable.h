// CanNetTable: the owner of the program's Cans, one per net number,
// through which the CAN functions (ICan.h) reach a net. It also holds the
// bus send switch. App has nets 0 and 1; the simulator opens nets 0 to 8.
//
// A Can is created once per net and never replaced while its table lives.
// The table that the CAN functions use is the installed one:
// - in the program, canInit finds none and creates the program's own
//   table, which lives to the end of the program;
// - a test constructs a table first (it installs itself) and destroys it at
//   the end: that uninstalls it, then stops and destroys its Cans, net 1
//   first. A CAN function holds the use mutex shared while it uses a net,
//   the destructor alone while it uninstalls: the calls under way on other
//   threads end first, and later ones find no table (tasks that outlive a
//   test's table do nothing through it).
// Only one table is installed at a time; constructing a second one while one
// is installed is a failed check, and that one is not installed.
#ifndef ZELGENERAL_CAN_CANNETTABLE_H
#define ZELGENERAL_CAN_CANNETTABLE_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>

#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/can/Can.h"

class CanNetTable {
public:
    static constexpr std::uint16_t kNets = 9;

    // The Cans it creates take their bus-load time from the tick source.
    explicit CanNetTable(ZelStopWatch::TickSource ticks = &OSH_getTickCount);
    ~CanNetTable();
    CanNetTable(const CanNetTable&) = delete;
    CanNetTable& operator=(const CanNetTable&) = delete;

    // The installed table; null when none.
    static CanNetTable* installed();
    // The installed table, else the program's own, created now.
    static CanNetTable& installedOrProgram();
    // Held shared while a net of the installed table is used (ICan.h).
    static std::shared_mutex& useMutex();

    bool isInstalled() const { return installed() == this; }

    // The Can of a net; null when it has none.
    Can* find(std::uint16_t net) const;
    // Creates the Can of the net, an 11-bit net; false (and nothing created)
    // when the net has one already or its number is not below kNets.
    bool create(std::uint16_t net, const char* netName, const char* consoleTitle, std::uint8_t bitRateCode);
    // The same in the given mode (Can.h).
    bool create(std::uint16_t net, const char* netName, const char* consoleTitle, const Can::Mode& mode);

    void setBusSendOff(bool off) { m_busSendOff = off; }
    bool isBusSendOff() const { return m_busSendOff.load(); }

private:
    const ZelStopWatch::TickSource m_ticks;
    std::unique_ptr<Can> m_owned[kNets];
    std::atomic<Can*> m_nets[kNets];
    std::atomic<bool> m_busSendOff;
};

#endif
