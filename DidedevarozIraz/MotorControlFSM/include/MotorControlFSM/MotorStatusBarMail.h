// IMotorStatusBarMail and MotorStatusBarMail: each motor's state on the
// operator's status bar. send (motor, status) sends a StatusBarMail when
// the status differs from the last one sent for that motor (all start at
// 0, so a first 0 sends nothing):
//
//     motor   0 lube, 1 thrust, 2 drive
//     status  0 off, 1 running, 2 running with a warning, 3 error
//     mail    value: the motor's item id; symbol: its position;
//             symbol state: status 0 -> 9, 1 -> 8, 2 -> 10, 3 -> 6
//
// With "drive also thrust" a drive status is also shown in the thrust
// motor's place. A motor number outside 0 to 2, or a lube status while the
// lube has no place, is a failed check and sends nothing; a status outside
// 0 to 3 is a failed check and shows code 6.
//
// The mail goes from no process (-2) to the display process -4 of the own
// module, to -4 of module 1 when display 1 is configured and active, and
// to -53 when the network computer is configured (from the given system
// configuration; none means neither).
#ifndef MOTORCONTROLFSM_MOTORSTATUSBARMAIL_H
#define MOTORCONTROLFSM_MOTORSTATUSBARMAIL_H

#include <cstdint>

class SystemConfiguration;
class StatusBarMail;

// A motor's status on the bar.
enum MotorStatus : std::int32_t { kMotorOff = 0, kMotorRunning = 1, kMotorWarning = 2, kMotorError = 3 };

class IMotorStatusBarMail {
public:
    virtual void send(std::int32_t motor, std::int32_t status) = 0;

protected:
    ~IMotorStatusBarMail() = default;
};

class MotorStatusBarMail : public IMotorStatusBarMail {
public:
    static constexpr std::int32_t kLube = 0;
    static constexpr std::int32_t kThrust = 1;
    static constexpr std::int32_t kDrive = 2;

    MotorStatusBarMail(std::int32_t lubeItemId, std::int32_t thrustItemId, std::int32_t driveItemId,
                       std::int32_t lubePosition, std::int32_t thrustPosition, std::int32_t drivePosition,
                       bool driveAlsoThrust, bool lubeEnabled, const SystemConfiguration* systemConfiguration = nullptr);
    virtual ~MotorStatusBarMail() = default;

    void send(std::int32_t motor, std::int32_t status) override;

    static std::int32_t symbolCode(std::int32_t status);

private:
    void post(const StatusBarMail& mail) const;

    std::int32_t m_itemId[3];
    std::int32_t m_position[3];
    std::int32_t m_lastStatus[3];
    bool m_driveAlsoThrust;
    bool m_lubeEnabled;
    const SystemConfiguration* m_pSystemConfiguration;
};

#endif
