/*
 * Owns the cylinder and link objects of a rig and routes database orders to them. Objects are
 * added first, then the subscribe methods register one set of items per vector position, and
 * handleOrder uses the index of an incoming order to find the object again. The link handler also
 * carries out developer commands, on the chosen link or on all links, and passes the deactivation
 * of move conditions to every link. Null parameter pointers switch off the subscriptions that
 * depend on them.
 */
#include "Pos/PosDataHandlers.h"

#include "Base/eventreport/EventReporting.h"
#include "Pos/PosCylinderData.h"
#include "Pos/PosLinkData.h"
#include "Pos/PosParameterInterface.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

// Grows the vector of owned pointers by one element, the given one.
template <class T>
void appendOwned(ZelVector<T*>& owned, T* element)
{
    const long n = owned.getSize();
    // Only pointers are copied, so the objects stay where they are and pointers held elsewhere
    // remain valid.
    ZelVector<T*> grown(n + 1);
    for (long i = 0; i < n; ++i) {
        grown[i] = owned[i];
    }
    grown[n] = element;
    owned = grown;
}

} // namespace

ICylinderDataHandler::ICylinderDataHandler(const ProcessIdent& process, const PosParameterInterface* params)
    : m_calibItems(params != nullptr ? &params->calibOutputItems : nullptr),
      m_currentIds(params != nullptr ? &params->cylinderCurrentIds : nullptr)
{
    // Without parameters there is no item to subscribe, and handleOrder later skips both of its
    // branches.
    if (m_calibItems != nullptr) {
        DataBaseAccess db;
        db.subscribe(DataBaseIdent::own(m_calibItems->selectedCylinder), process, false, true);
    }
}

ICylinderDataHandler::~ICylinderDataHandler()
{
    for (PosCylinderData* cylinder : m_cylinders) {
        delete cylinder;
    }
}

// Takes ownership; the destructor deletes the object. The order of the calls matters, because the
// position in the vector is the index used for the database items.
void ICylinderDataHandler::addCylinder(PosCylinderData* cylinder)
{
    appendOwned(m_cylinders, cylinder);
}

void ICylinderDataHandler::subscribeCylinderCurrents(const ProcessIdent& process)
{
    if (m_currentIds == nullptr) {
        return;
    }
    DataBaseAccess db;
    // Covers only cylinders already added, so call this after the last addCylinder.
    for (long i = 0; i < m_cylinders.getSize(); ++i) {
        for (std::int32_t id : m_currentIds->getNegativeIds()) {
            db.subscribe(DataBaseIdent(id, -3, static_cast<std::int32_t>(i)), process, false, true);
        }
        for (std::int32_t id : m_currentIds->getPositiveIds()) {
            db.subscribe(DataBaseIdent(id, -3, static_cast<std::int32_t>(i)), process, false, true);
        }
    }
}

bool ICylinderDataHandler::handleOrder(const DbParamOrder& order)
{
    const DataBaseIdent key = order.getDataBaseIdent();
    if (m_currentIds != nullptr && m_currentIds->contains(key.id)) {
        // The order's index is the vector position given by addCylinder. A position without a
        // cylinder is skipped.
        PosCylinderData* cylinder = m_cylinders[key.index];
        if (cylinder != nullptr) {
            cylinder->handleOrder(order);
        }
    } else if (m_calibItems != nullptr && key.id == m_calibItems->selectedCylinder) {
        // Here the cylinder number is the value of the order, not its index, since the selection
        // is a single item.
        PosCylinderData* cylinder = m_cylinders[order.getLong()];
        if (cylinder != nullptr) {
            cylinder->showSelectedCylinderTexts();
        }
    }
    return true;
}

ILinkDataHandler::ILinkDataHandler(const ProcessIdent& process, const PosParameterInterface* params)
    : m_deactMoveConditionsItem(params != nullptr ? params->deactMoveConditionsItem : DataBaseIdent::kNoId),
      m_parameterItems(params != nullptr ? &params->linkParameterItems : nullptr),
      m_developerItems(params != nullptr ? &params->developerCommandItems : nullptr),
      m_events(params != nullptr ? &params->events : nullptr)
{
    if (params != nullptr) {
        DataBaseAccess db;
        db.subscribe(DataBaseIdent::own(m_deactMoveConditionsItem), process, false, true);
        db.subscribe(DataBaseIdent::own(m_developerItems->command), process, true, true);
    }
}

ILinkDataHandler::~ILinkDataHandler()
{
    for (PosLinkData* link : m_links) {
        delete link;
    }
}

// Takes ownership, and the position in the vector becomes the link's database index, as with
// addCylinder.
void ILinkDataHandler::addLink(PosLinkData* link)
{
    appendOwned(m_links, link);
}

void ILinkDataHandler::subscribeLinkParameters(const ProcessIdent& process)
{
    if (m_parameterItems == nullptr) {
        return;
    }
    DataBaseAccess db;
    // Needs the links to be in place already; one added later gets no subscription from this call.
    for (long i = 0; i < m_links.getSize(); ++i) {
        db.subscribe(DataBaseIdent(m_parameterItems->propFact, -3, static_cast<std::int32_t>(i)), process, false,
                     true);
        db.subscribe(DataBaseIdent(m_parameterItems->intFact, -3, static_cast<std::int32_t>(i)), process, false,
                     true);
    }
}

void ILinkDataHandler::handleLinkMail(const LinkMail&) {}

PosLinkData* ILinkDataHandler::chosenLink()
{
    DataBaseAccess db;
    bool ok = false;
    // A chosen link outside the vector is the vector's failed check; its
    // spare element holds no link.
    return m_links[db.getLong(DataBaseIdent::own(m_developerItems->chosenLink), ok)];
}

// Carries out one numbered command. The data item is read up front for all of them, though the
// reset commands do not use it.
void ILinkDataHandler::handleDeveloperCommand(long command)
{
    if (m_developerItems == nullptr) {
        return;
    }
    DataBaseAccess db;
    bool ok = false;
    const double data = db.getFloat(DataBaseIdent::own(m_developerItems->data), ok);
    // These are the resets for all links, each one number above its single-link form: 104 resets
    // the window of the chosen link, 105 that of every link. They return before the chosen link is
    // looked up, so the selection has no influence. The loop expects every element to hold a link.
    if (command == 105 || command == 108 || command == 116 || command == 119 || command == 122) {
        for (PosLinkData* link : m_links) {
            if (command == 105) {
                link->resetPositionWindow();
            } else if (command == 108) {
                link->resetSettleTime();
            } else if (command == 116) {
                link->resetSpareFactor();
            } else if (command == 119) {
                link->resetMinVelocity();
            } else {
                link->resetTargetWindow();
            }
        }
        return;
    }
    PosLinkData* link = chosenLink();
    if (link == nullptr) {
        return;
    }
    switch (command) {
    case 103: link->setPositionWindow(data); break;
    case 104: link->resetPositionWindow(); break;
    case 106: link->setSettleTime(data); break;
    case 107: link->resetSettleTime(); break;
    case 114: link->setSpareFactor(data); break;
    case 115: link->resetSpareFactor(); break;
    case 117: link->setMinVelocity(data); break;
    case 118: link->resetMinVelocity(); break;
    case 120: link->setTargetWindow(data); break;
    case 121: link->resetTargetWindow(); break;
    case 123: link->setReleaseAtTarget(false); break;
    case 124: link->setReleaseAtTarget(true); break;
    case 132: {
        link->setMaxAcceleration(data);
        ZelString text;
        // Logs the value read back from the link rather than the data item, so the entry shows
        // what the link now uses.
        text.format("New maxAcc for link %d = %1.5f", link->getLinkNumber(), link->getMaxAcceleration());
        writeDeveloperLogKind0(text, 0);
        break;
    }
    default:
        // Numbers not handled here go to the link itself, so a link type can have commands of its
        // own.
        link->onDeveloperCommand(static_cast<unsigned>(command));
        break;
    }
}

bool ILinkDataHandler::handleOrder(const DbParamOrder& order)
{
    const DataBaseIdent key = order.getDataBaseIdent();
    // Link parameters are tested first because they alone are addressed by index; the remaining
    // items exist once for the handler.
    if (m_parameterItems != nullptr && m_parameterItems->contains(key.id)) {
        PosLinkData* link = m_links[key.index];
        if (link != nullptr) {
            link->handleOrder(order);
        }
        return true;
    }
    // Everything except the deactivation item ends in this branch, and unknown ids are accepted
    // without effect. The code below therefore deals with that one item only.
    if (key.id != m_deactMoveConditionsItem) {
        if (m_developerItems != nullptr && key.id == m_developerItems->command) {
            handleDeveloperCommand(order.getLong());
        }
        return true;
    }
    const bool deactivated = order.getBool();
    // The event follows the state of the item: true reports it as active, false takes it back.
    // Every link then gets the same flag.
    zel::eventreport::reportEventState(m_events->sensorDependencyDeactivated, deactivated);
    for (PosLinkData* link : m_links) {
        link->setMoveConditionsDeactivated(deactivated);
    }
    return true;
}
