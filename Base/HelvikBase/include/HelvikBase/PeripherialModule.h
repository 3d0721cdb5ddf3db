// The common part of every simulated CAN module.
//
// IPeripherialModule is what the modules menu, the console and the request
// protocol see of a module: its NMT state (0 boot-up, 4 stopped, 5
// operational, 127 pre-operational, 255 before boot-up), whether it is on
// the bus, and its supervision time (units of 10 ms, 0 none).
//
// BasePeripherialModule holds that state under the module lock, which is
// also the only lock of the module that derives from it: a new module is
// connected and operational (5), and accepts the states its constructor
// allows. setState of a state that is not allowed answers false and
// changes nothing; an accepted one is stored and told to every state
// notifier, with the lock held. connect and disconnect tell the connection
// notifiers after releasing the lock, whether or not the flag changed.
// Notifiers are not owned and are registered once each.
#ifndef HELVIKBASE_PERIPHERIALMODULE_H
#define HELVIKBASE_PERIPHERIALMODULE_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/can/CanOpenCodes.h"

class IPeripherialModuleStateNotifier {
public:
    virtual ~IPeripherialModuleStateNotifier() = default;
    virtual void onStateChanged(std::uint8_t state) = 0;
};

class IPeripherialModuleConnectionNotifier {
public:
    virtual ~IPeripherialModuleConnectionNotifier() = default;
    virtual void onConnectionChanged(bool connected) = 0;
};

class IPeripherialModule {
public:
    // The simulator's own state before the boot-up (the other states are the
    // CANopen ones, canopen::k...State).
    static constexpr std::uint8_t kPreBoot = 255;

    virtual ~IPeripherialModule() = default;
    virtual bool setState(std::uint8_t state) = 0;
    virtual ZelList<std::uint8_t> getAllowedStates() const = 0;
    virtual void connect() = 0;
    virtual void disconnect() = 0;
    virtual std::int32_t getSupervisionTime() const = 0;
    virtual void addStateNotifier(IPeripherialModuleStateNotifier* notifier) = 0;
    virtual void addConnectionNotifier(IPeripherialModuleConnectionNotifier* notifier) = 0;
};

// The menu text of a state ("Operational", ...), "" for another value.
const char* stateText(std::uint8_t state);

class BasePeripherialModule : public IPeripherialModule {
public:
    BasePeripherialModule();

    bool setState(std::uint8_t state) override;
    ZelList<std::uint8_t> getAllowedStates() const override;
    void connect() override;
    void disconnect() override;
    std::int32_t getSupervisionTime() const override;
    void addStateNotifier(IPeripherialModuleStateNotifier* notifier) override;
    void addConnectionNotifier(IPeripherialModuleConnectionNotifier* notifier) override;

    std::uint8_t getState() const;
    bool isConnected() const;

protected:
    // Allows 5, 4, 0, 127 and 255, in this order (every module type does).
    void allowStandardStates();
    void setSupervisionTime(std::int32_t time);
    ZelMutex& lock() const { return m_lock; }

private:
    void setConnected(bool connected);

    bool m_connected;
    mutable ZelMutex m_lock;
    std::uint8_t m_state;
    ZelList<std::uint8_t> m_allowedStates;
    std::int32_t m_supervisionTime;
    ZelList<IPeripherialModuleStateNotifier*> m_stateNotifiers;
    ZelList<IPeripherialModuleConnectionNotifier*> m_connectionNotifiers;
};

#endif
