// zel::quornet::service::detail::TransmissionIdGenerator: the transmission
// ids of one network service, shared by all its channels. next runs 0, 1,
// ... 0xFFFFFFFE, 0, 1 ...; 0xFFFFFFFF (no transmission) is skipped. Safe
// across threads.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_TRANSMISSIONIDGENERATOR_H
#define QUORNET_QUORNET_SERVICE_DETAIL_TRANSMISSIONIDGENERATOR_H

#include <atomic>
#include <cstdint>

namespace zel::quornet::service::detail {

class TransmissionIdGenerator {
public:
    explicit TransmissionIdGenerator(std::uint32_t counter = 0) : m_counter(counter) {}

    std::uint32_t next()
    {
        std::uint32_t id;
        do {
            id = m_counter.fetch_add(1);
        } while (id == 0xFFFFFFFFu);
        return id;
    }

private:
    std::atomic<std::uint32_t> m_counter;
};

} // namespace zel::quornet::service::detail

#endif
