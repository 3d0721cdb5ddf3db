#include "Pos/IRigSpecificMoveImplementations.h"

#include "Pos/ICylinderOutput.h"
#include "Pos/IPositionData.h"
#include "Pos/IRigPosFunctions.h"
#include "Pos/LinkMail.h"
#include "Pos/PosDataHandlers.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcessBase.h"

namespace {

const ZelVector<PosLinkData*> kNoPosLinks;
const ZelVector<PosCylinderData*> kNoPosCylinders;

} // namespace

IRigSpecificMoveImplementations::IRigSpecificMoveImplementations(ZelProcessBase* process, std::int32_t cycleTimeMs)
    : m_process(process),
      m_cycleTimeMs(cycleTimeMs),
      m_processIdent(process != nullptr ? process->getProcessIdent() : ProcessIdent(-2))
{
}

IRigSpecificMoveImplementations::~IRigSpecificMoveImplementations() = default;

int IRigSpecificMoveImplementations::handleMail(ZelMail& mail)
{
    if (mail.getMsgId() != LinkMail::kMessageId) {
        return mail.getMsgId();
    }
    LinkMail linkMail;
    linkMail.fromMail(mail);
    if (m_linkDataHandler != nullptr) {
        m_linkDataHandler->handleLinkMail(linkMail);
    }
    return 0;
}

void IRigSpecificMoveImplementations::onIdle()
{
    if (m_rigPosFunctions != nullptr) {
        m_rigPosFunctions->onSecondaryOrder(0, 0);
    }
}

bool IRigSpecificMoveImplementations::writeLogData()
{
    if (m_rigPosFunctions != nullptr) {
        m_rigPosFunctions->logData();
    }
    return m_extraOrderHandler != nullptr ? m_extraOrderHandler->writeLogData() : false;
}

bool IRigSpecificMoveImplementations::handleOrder(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    if (linkParameterItems.contains(id)) {
        if (m_linkDataHandler != nullptr) {
            m_linkDataHandler->handleOrder(order);
        }
        return true;
    }
    if (cylinderCurrentIds.contains(id) || id == calibOutputItems.selectedCylinder) {
        if (m_cylinderDataHandler != nullptr) {
            m_cylinderDataHandler->handleOrder(order);
        }
        return true;
    }
    if (m_cylinderOutput != nullptr) {
        m_cylinderOutput->handleOrder(order);
    }
    if (m_rigPosFunctions != nullptr) {
        m_rigPosFunctions->handleOrder(order);
    }
    if (m_cylinderDataHandler != nullptr) {
        m_cylinderDataHandler->handleOrder(order);
    }
    if (m_linkDataHandler != nullptr) {
        m_linkDataHandler->handleOrder(order);
    }
    if (m_positionData != nullptr) {
        m_positionData->handleOrder(order);
    }
    if (m_geometry != nullptr) {
        m_geometry->handleOrder(order);
    }
    if (m_extraOrderHandler != nullptr) {
        m_extraOrderHandler->handleOrder(order);
    }
    return true;
}

const ZelVector<PosLinkData*>& IRigSpecificMoveImplementations::getLinks() const
{
    return m_linkDataHandler != nullptr ? m_linkDataHandler->getLinks() : kNoPosLinks;
}

const ZelVector<PosCylinderData*>& IRigSpecificMoveImplementations::getCylinders() const
{
    return m_cylinderDataHandler != nullptr ? m_cylinderDataHandler->getCylinders() : kNoPosCylinders;
}
