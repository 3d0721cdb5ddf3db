// IRemotePanelActivator: whether the crane radio remote is the active
// pipe-loader source (DBI_REMOTE_ACTIVATED), for the key handling.
#ifndef MISC_IREMOTEPANELACTIVATOR_H
#define MISC_IREMOTEPANELACTIVATOR_H

class IRemotePanelActivator {
public:
    virtual ~IRemotePanelActivator() = default;
    virtual bool isRemotePanelActive() = 0;
};

#endif
