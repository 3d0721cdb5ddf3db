#include "ZelGeneral/hw/LedBlinker.h"

LedBlinker::Port::~Port() = default;

LedBlinker::LedBlinker(Port& port) : m_port(port), m_period(1000), m_toggleInterval(60), m_toggleCount(16) {}

void LedBlinker::run()
{
    m_port.setLed(0, false);
    m_port.setLed(1, false);
    for (;;) {
        m_port.setLed(kBlinkingLed, false);
        std::int32_t mail = 0;
        if (m_port.waitForMail(m_period, mail)) {
            if (mail == kMailStop) {
                return;
            }
            if (mail == kMailRunning) {
                m_period = 1000;
                m_toggleInterval = 0;
                m_toggleCount = 0;
                m_port.setLed(0, false);
                m_port.setLed(1, false);
            }
            continue;
        }
        m_port.setLed(kBlinkingLed, true);
        if (m_toggleInterval != 0) {
            for (std::int32_t i = 0; i < m_toggleCount; ++i) {
                m_port.sleep(m_toggleInterval);
                m_port.toggleLed(kBlinkingLed);
            }
        } else {
            m_port.sleep(m_period);
        }
    }
}
