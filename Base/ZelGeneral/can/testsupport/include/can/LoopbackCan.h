// Test double of the CAN functions: one in-process net on which every sent
// frame is recorded and copied into the mailbox registered for an equal
// header (a second registration of an equal header keeps the first, as on
// a real net). A hook may change or drop a frame before it goes out.
#ifndef ZELGENERAL_TESTS_CAN_LOOPBACKCAN_H
#define ZELGENERAL_TESTS_CAN_LOOPBACKCAN_H

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/ICanAccess.h"

class LoopbackCan : public ICanAccess {
public:
    // Answers false to drop the frame.
    typedef std::function<bool(CanMail&)> Hook;

    void canSend(const CanMail& mail) override
    {
        CanMail frame = mail;
        std::vector<OSH_Mailbox> targets;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_hook && !m_hook(frame)) {
                return;
            }
            m_sent.push_back(frame);
            for (const auto& registration : m_registrations) {
                if (registration.second == frame.getHeader()) {
                    targets.push_back(registration.first);
                }
            }
        }
        for (OSH_Mailbox box : targets) {
            CanMailbox::sendTimeout(box, frame, 1000);
        }
    }

    void canRegisterReceiver(OSH_Mailbox mailbox, const CanMailHeader& header) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& registration : m_registrations) {
            if (registration.second == header) {
                return;
            }
        }
        m_registrations.emplace_back(mailbox, header);
    }

    void canUnregisterReceiver(const CanMailHeader& header) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_registrations.begin(); it != m_registrations.end(); ++it) {
            if (it->second == header) {
                m_registrations.erase(it);
                return;
            }
        }
    }

    void setHook(Hook hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hook = std::move(hook);
    }

    // The frames sent so far with that function code.
    std::vector<CanMail> sent(std::uint16_t functionCode) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<CanMail> frames;
        for (const CanMail& frame : m_sent) {
            if (frame.functionCode == functionCode) {
                frames.push_back(frame);
            }
        }
        return frames;
    }

    void clearSent()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sent.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<OSH_Mailbox, CanMailHeader>> m_registrations;
    std::vector<CanMail> m_sent;
    Hook m_hook;
};

#endif
