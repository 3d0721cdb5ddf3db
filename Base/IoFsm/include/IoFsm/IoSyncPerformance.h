// IoSyncPerformance: the timing statistics and counters of the I/O cycle,
// one per program, guarded by its own mutex "IoSyncPerformance" so that the
// machine's processes may read it while the I/O process writes.
//
// The seven timing values (ms) of a cycle are recorded as
//     average = 0.1 x value + 0.9 x average, minimum, maximum.
// The statistics switch is off unless someone turns it on; the counters
// always count.
//
// Three processor-load samples (percent) are noted in each cycle: at the
// read end (the load of the I/O read), at the write start (the run
// execution) and at the cycle start (the post-run execution). Each keeps its
// last value (0 until the first record), its minimum (101 at start) and its
// maximum (0); a load vector is {last, minimum, maximum}.
#ifndef IOFSM_IOSYNCPERFORMANCE_H
#define IOFSM_IOSYNCPERFORMANCE_H

#include <cstdint>
#include <mutex>

class IoSyncPerformance {
public:
    static constexpr std::int32_t kValues = 7;
    static constexpr std::int32_t kLoadFigures = 3;

    struct Counters {
        std::uint32_t overruns = 0;
        std::uint32_t syncLate = 0;
        std::uint32_t calculationLate = 0;
        std::uint32_t inputsIncomplete = 0;
    };

    // Created on first use, never destroyed.
    static IoSyncPerformance& instance();

    void setEnabled(bool on);
    bool isEnabled() const;
    void record(const std::uint32_t values[kValues]);

    void countOverrun();
    void countSyncLate();
    void countCalculationLate();
    void countInputsIncomplete();
    Counters getCounters() const;

    void copyMinima(std::uint32_t out[kValues]) const;
    void copyMaxima(std::uint32_t out[kValues]) const;
    void copyAverages(std::int32_t out[kValues]) const;

    void recordLoads(double writeStart, double readEnd, double cycleStart);
    void copyIoReadLoad(double out[kLoadFigures]) const;
    void copyRunExecLoad(double out[kLoadFigures]) const;
    void copyPostRunExecLoad(double out[kLoadFigures]) const;

    void setShares(std::int32_t readShare, std::int32_t calculationShare);
    std::int32_t getReadShare() const;
    std::int32_t getCalculationShare() const;
    // share x interval / 100.
    std::int32_t readWindow(std::int32_t intervalMs) const;
    std::int32_t calculationWindow(std::int32_t intervalMs) const;

    IoSyncPerformance();

private:
    // One more of the counter, under the mutex.
    void count(std::uint32_t Counters::*counter);

    mutable std::mutex m_mutex;
    bool m_enabled = false;
    double m_averages[kValues] = {};
    std::uint32_t m_minima[kValues];
    std::uint32_t m_maxima[kValues] = {};
    std::int32_t m_calculationShare = 38;
    std::int32_t m_readShare = 32;
    Counters m_counters;
    struct LoadSample {
        void record(double value);
        void copy(double out[kLoadFigures]) const;
        double last = 0.0;
        double minimum = 101.0;
        double maximum = 0.0;
    };
    LoadSample m_readEndLoad;
    LoadSample m_writeStartLoad;
    LoadSample m_cycleStartLoad;
};

#endif
