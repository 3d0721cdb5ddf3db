// IDrillCommandBroker: the queue of drill commands that other machine
// functions post for the drilling states (buttons, the manual drill feed
// control). Safe to use from any thread.
#ifndef MAINDRILLFSM_IDRILLCOMMANDBROKER_H
#define MAINDRILLFSM_IDRILLCOMMANDBROKER_H

class IDrillCommandBroker {
public:
    virtual ~IDrillCommandBroker() = default;
    // The oldest command, translated, left queued; DrillCmd_None when empty.
    virtual int peekCommand() = 0;
    // The same, removing it from the queue.
    virtual int takeCommand() = 0;
    // Appends the command as it is.
    virtual void postCommand(int command) = 0;
    virtual bool hasCommand() = 0;
};

#endif
