// LedBlinker: the blink patterns of the console's status LED 2 (LEDs 0 and 1
// are kept off), driven by the mails of the LED task.
//
// Start-up pattern: LED 2 off for one period (1000 ms), then changed 16
// times, 60 ms apart, over and over. After kMailRunning: off and on for
// 1000 ms each. kMailStop ends the loop.
#ifndef ZELGENERAL_HW_LEDBLINKER_H
#define ZELGENERAL_HW_LEDBLINKER_H

#include <cstdint>

class LedBlinker {
public:
    static constexpr std::int32_t kMailRunning = 1;
    static constexpr std::int32_t kMailStop = 6;
    static constexpr int kBlinkingLed = 2;

    // Where the pattern goes and how the loop waits.
    class Port {
    public:
        virtual ~Port();
        virtual void setLed(int led, bool on) = 0;
        virtual void toggleLed(int led) = 0;
        // The next mail within the time; false when none came.
        virtual bool waitForMail(std::uint32_t milliseconds, std::int32_t& mail) = 0;
        virtual void sleep(std::uint32_t milliseconds) = 0;
    };

    explicit LedBlinker(Port& port);

    // Runs the pattern until kMailStop arrives. Mails of other values only
    // restart the wait.
    void run();

    std::uint32_t getPeriod() const { return m_period; }
    std::uint32_t getToggleInterval() const { return m_toggleInterval; }
    std::int32_t getToggleCount() const { return m_toggleCount; }

private:
    Port& m_port;
    std::uint32_t m_period;
    std::uint32_t m_toggleInterval;
    std::int32_t m_toggleCount;
};

#endif
