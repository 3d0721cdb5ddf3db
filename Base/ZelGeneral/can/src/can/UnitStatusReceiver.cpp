#include "ZelGeneral/can/UnitStatusReceiver.h"

UnitStatusReceiver::UnitStatusReceiver(UnitStatusCollection& collection, const CanReceiverTask::Setup& setup,
                                       Register onStart, Take take)
    : m_collection(collection),
      m_receiver(
          setup,
          [this, onStart] {
              if (onStart != nullptr) {
                  onStart(getMailbox());
              }
          },
          [this, take](CanMail& mail) { take(m_collection, mail); })
{
}
