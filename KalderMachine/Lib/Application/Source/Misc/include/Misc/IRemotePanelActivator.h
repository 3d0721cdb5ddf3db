// IRemotePanelActivator: whether the remote panel is active (the current
// value of DBI_REMOTE_ACTIVATED).
#ifndef MISC_IREMOTEPANELACTIVATOR_H
#define MISC_IREMOTEPANELACTIVATOR_H

class IRemotePanelActivator {
public:
    virtual ~IRemotePanelActivator() = default;
    virtual bool isRemotePanelActive() = 0;
};

#endif
