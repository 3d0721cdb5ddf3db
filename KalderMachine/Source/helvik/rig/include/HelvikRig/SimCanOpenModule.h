// SimCanOpenModule: the part of App's start-up that the rig's CANopen
// modules (the swing-yoke encoder, the analog output "Beck") share: their
// timers, the SDO requests they take, their NMT state and, without
// CANopen, the heartbeat they send themselves.
//
//     class Encoder : public SimCanOpenModule {
//         Encoder(...) : SimCanOpenModule(node, net, canOpen, "Encoder", name, tag) { ...; start(); }
//     };
//
// start, at the end of the module's constructor, creates the tick timer
// (first after 50 ms, then every kTickMs) and then, without CANopen, the
// heartbeat timer (every kHeartbeatMs), so a module's timer ids follow in
// that order; it registers the SDO requests' function code. NMT for the
// module's node number or node 0 on its net moves its state as SimNmtNode
// does, printing "<NMT name> m_PreOp" or "<NMT name> m_running"; a start
// waits for readyToStart.
#ifndef HELVIKRIG_SIMCANOPENMODULE_H
#define HELVIKRIG_SIMCANOPENMODULE_H

#include <cstdint>

#include "HelvikBase/CustomIO.h"
#include "HelvikRig/SimNmtNode.h"
#include "ZelGeneral/can/CanMail.h"

class SimCanOpenModule : public CustomIO {
public:
    static constexpr std::int32_t kTickMs = 100;
    static constexpr std::int32_t kHeartbeatMs = 1000;

    void onNmt(const CanMail& mail) override;

protected:
    SimCanOpenModule(std::int32_t node, std::uint16_t net, bool canOpen, const char* nmtName, const char* name,
                     const char* tag);

    // The timers and the SDO requests; without CANopen the module sends its
    // own heartbeat from now on.
    void start();
    // Whether a start command may make the module run; always, unless the
    // module says otherwise.
    virtual bool readyToStart() const;

    bool isSdoRequest(const CanMail& mail) const;
    // Without CANopen: the timer is the heartbeat timer.
    bool isHeartbeatTimer(std::int32_t timerId) const;
    // The heartbeat frame of the NMT state.
    void sendHeartbeat();

    std::int32_t nmtNode() const { return m_nmtNode; }
    std::uint16_t net() const { return m_net; }
    bool canOpen() const { return m_canOpen; }
    const SimNmtNode& nmt() const { return m_nmt; }

private:
    const char* m_nmtName;
    std::int32_t m_nmtNode;
    std::uint16_t m_net;
    bool m_canOpen;
    SimNmtNode m_nmt;
    std::int32_t m_heartbeatTimer = 0;
};

#endif
