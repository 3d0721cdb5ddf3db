/*
 * Ties together the components of a rig's position control and passes database orders, link mail
 * and log requests on to them. Components may be absent, so each use tests the pointer first.
 * Orders for link or cylinder parameters go to the handler concerned, and other orders are offered
 * to all components.
 */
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

// Shared empty lists give getLinks and getCylinders something valid to refer to when there is no
// handler.
const ZelVector<PosLinkData*> kNoPosLinks;
const ZelVector<PosCylinderData*> kNoPosCylinders;

// Offers the order to each of the handlers that is set, in their order.
template <typename... Handlers>
void offerOrder(const DbParamOrder& order, Handlers*... handlers)
{
    ((handlers != nullptr ? static_cast<void>(handlers->handleOrder(order)) : static_cast<void>(0)), ...);
}

} // namespace

IRigSpecificMoveImplementations::IRigSpecificMoveImplementations(ZelProcessBase* process, std::int32_t cycleTimeMs)
    : m_process(process),
      m_cycleTimeMs(cycleTimeMs),
      m_processIdent(process != nullptr ? process->getProcessIdent() : ProcessIdent(-2))
{
}

IRigSpecificMoveImplementations::~IRigSpecificMoveImplementations() = default;

void IRigSpecificMoveImplementations::deleteComponents()
{
    // Deletes users before what they use: the functions hold the position data, which in turn
    // holds the geometry, and the data handlers supply the links and cylinders. The pointers keep
    // their old values, so call this once and use no component afterwards.
    delete m_rigPosFunctions;
    delete m_positionData;
    delete m_cylinderOutput;
    delete m_geometry;
    delete m_cylinderDataHandler;
    delete m_linkDataHandler;
}

int IRigSpecificMoveImplementations::handleMail(ZelMail& mail)
{
    // Mail of another kind is handed back by its id, while 0 means it was dealt with here, even
    // without a link handler.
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
    // The result comes from the extra handler alone; the log written above does not affect it.
    return m_extraOrderHandler != nullptr ? m_extraOrderHandler->writeLogData() : false;
}

bool IRigSpecificMoveImplementations::handleOrder(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    if (linkParameterItems.contains(id)) {
        offerOrder(order, m_linkDataHandler);
    } else if (cylinderCurrentIds.contains(id) || id == calibOutputItems.selectedCylinder) {
        offerOrder(order, m_cylinderDataHandler);
    } else {
        // The handlers' results are ignored, so a match in one does not stop the order from
        // reaching the rest.
        offerOrder(order, m_cylinderOutput, m_rigPosFunctions, m_cylinderDataHandler, m_linkDataHandler,
                   m_positionData, m_geometry, m_extraOrderHandler);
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
