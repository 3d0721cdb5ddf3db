/*
 * Passes axis changes on to observers, and wraps an axis pointer that may be null: without an
 * axis, writes and observer calls do nothing, and reads give 0 or an empty text.
 */
#include "HelvikBase/oppanel/SimLeverAxis.h"

// Relays the change as this axis's own, whichever observable sent it.
void SimulatedLeverAxis::update(Observable&)
{
    setChanged();
    notifyObservers();
}

void SimulatedLeverAxisWrapper::setDeflection(double deflection)
{
    if (m_axis != nullptr) {
        m_axis->set(deflection);
    }
}

double SimulatedLeverAxisWrapper::getDeflection() { return m_axis != nullptr ? m_axis->get() : 0.0; }

ZelString SimulatedLeverAxisWrapper::getText() { return m_axis != nullptr ? m_axis->text() : ZelString(); }

void SimulatedLeverAxisWrapper::addObserver(Observer* observer)
{
    if (m_axis != nullptr) {
        m_axis->addObserver(observer);
    }
}

void SimulatedLeverAxisWrapper::removeObserver(Observer* observer)
{
    if (m_axis != nullptr) {
        m_axis->deleteObserver(observer);
    }
}
