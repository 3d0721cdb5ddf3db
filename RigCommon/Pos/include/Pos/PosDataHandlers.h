// The owners of a machine's links and cylinders, which route the database
// orders of the move process to them. The machine's subclasses fill the
// vectors and then subscribe the per-element items.
//
// ILinkDataHandler: DBI_MOVE_LINK_PROP_FACT and _INT_FACT go to the link of
// the order's element; DBI_MOVE_DEVELOPER_COMMAND runs the link developer
// commands on the link DBI_MOVE_DEVELOPER_COMMAND_CHOSEN_LINK names, with
// DBI_MOVE_DEVELOPER_COMMAND_DATA:
//     103 setPositionWindow        104 / 105 resetPositionWindow (chosen / all)
//     106 setSettleTime (s)        107 / 108 resetSettleTime
//     114 setSpareFactor           115 / 116 resetSpareFactor
//     117 setMinVelocity           118 / 119 resetMinVelocity
//     120 setTargetWindow          121 / 122 resetTargetWindow
//     123 / 124 release at target off / on
//     132 setMaxAcceleration, logged "New maxAcc for link %d = %1.5f"
//     others: the chosen link's onDeveloperCommand
// DBI_MOVE_DEACT_MOVE_CONDITIONS reports the sensor-dependency event of the
// parameter record with the new state and passes it to every link.
//
// ICylinderDataHandler: the current items go to the cylinder of the order's
// element, DBI_MOVE_SELECTED_CYLINDER shows the texts of the cylinder it
// names.
#ifndef POS_POSDATAHANDLERS_H
#define POS_POSDATAHANDLERS_H

#include <cstdint>

#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class CylinderCurrentDbId;
class DbParamOrder;
class LinkMail;
class PosCylinderData;
class PosLinkData;
class PosParameterInterface;
struct PosCalibOutputItems;
struct PosDeveloperCommandItems;
struct PosEventIds;
struct PosLinkParameterItems;

class ICylinderDataHandler {
public:
    // Subscribes the process to DBI_MOVE_SELECTED_CYLINDER; params may be
    // null.
    ICylinderDataHandler(const ProcessIdent& process, const PosParameterInterface* params);
    virtual ~ICylinderDataHandler();
    ICylinderDataHandler(const ICylinderDataHandler&) = delete;
    ICylinderDataHandler& operator=(const ICylinderDataHandler&) = delete;

    virtual bool handleOrder(const DbParamOrder& order);

    // Element i of every current item, for every cylinder i.
    void subscribeCylinderCurrents(const ProcessIdent& process);
    const ZelVector<PosCylinderData*>& getCylinders() const { return m_cylinders; }

protected:
    // Owned by the handler from here on.
    void addCylinder(PosCylinderData* cylinder);

private:
    const PosCalibOutputItems* m_calibItems;
    const CylinderCurrentDbId* m_currentIds;
    ZelVector<PosCylinderData*> m_cylinders;
};

class ILinkDataHandler {
public:
    // Subscribes the process to DBI_MOVE_DEACT_MOVE_CONDITIONS and
    // DBI_MOVE_DEVELOPER_COMMAND; params may be null.
    ILinkDataHandler(const ProcessIdent& process, const PosParameterInterface* params);
    virtual ~ILinkDataHandler();
    ILinkDataHandler(const ILinkDataHandler&) = delete;
    ILinkDataHandler& operator=(const ILinkDataHandler&) = delete;

    virtual void handleLinkMail(const LinkMail& mail);
    virtual void handleDeveloperCommand(long command);
    virtual bool handleOrder(const DbParamOrder& order);

    // The element of each link of both factor items.
    void subscribeLinkParameters(const ProcessIdent& process);
    const ZelVector<PosLinkData*>& getLinks() const { return m_links; }

protected:
    // Owned by the handler from here on.
    void addLink(PosLinkData* link);

private:
    PosLinkData* chosenLink();

    std::int32_t m_deactMoveConditionsItem;
    const PosLinkParameterItems* m_parameterItems;
    const PosDeveloperCommandItems* m_developerItems;
    const PosEventIds* m_events;
    ZelVector<PosLinkData*> m_links;
};

#endif
