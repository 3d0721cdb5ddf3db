// IRigSpecificMoveImplementations: the owner of one machine's positioning
// components and the parameter record they share. The machine's subclass
// creates the components (all null here), keeps them for its life and ends
// them with deleteComponents in its destructor.
//
// Order routing: the link factor items go to the link handler, the current
// items and DBI_MOVE_SELECTED_CYLINDER to the cylinder handler; any other
// order is offered to the cylinder output, the rig position functions, the
// cylinder handler, the link handler, the position data, the geometry and
// the extra handler, in this order.
#ifndef POS_IRIGSPECIFICMOVEIMPLEMENTATIONS_H
#define POS_IRIGSPECIFICMOVEIMPLEMENTATIONS_H

#include <cstdint>

#include "Pos/PosParameterInterface.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;
class ICylinderDataHandler;
class ICylinderOutput;
class IGeometryTransformations;
class ILinkDataHandler;
class IPositionData;
class IRigPosFunctions;
class PosCylinderData;
class PosLinkData;
class ZelMail;
class ZelProcessBase;

// A handler of the orders a machine adds to the positioning.
class IExtraOrderHandler {
public:
    virtual ~IExtraOrderHandler() = default;
    virtual bool handleOrder(const DbParamOrder& order) = 0;
    virtual bool writeLogData() = 0;
};

class IRigSpecificMoveImplementations : public PosParameterInterface {
public:
    // The process is not owned; it may be null (no mails then).
    IRigSpecificMoveImplementations(ZelProcessBase* process, std::int32_t cycleTimeMs);
    virtual ~IRigSpecificMoveImplementations();
    IRigSpecificMoveImplementations(const IRigSpecificMoveImplementations&) = delete;
    IRigSpecificMoveImplementations& operator=(const IRigSpecificMoveImplementations&) = delete;

    // A LinkMail goes to the link handler (0); any other mail answers its
    // message id.
    virtual int handleMail(ZelMail& mail);
    virtual void onIdle();
    virtual bool writeLogData();
    virtual bool handleOrder(const DbParamOrder& order);

    const ZelVector<PosLinkData*>& getLinks() const;
    const ZelVector<PosCylinderData*>& getCylinders() const;
    IGeometryTransformations* getGeometry() const { return m_geometry; }
    ICylinderOutput* getCylinderOutput() const { return m_cylinderOutput; }
    IPositionData* getPositionData() const { return m_positionData; }
    IRigPosFunctions* getRigPosFunctions() const { return m_rigPosFunctions; }
    ZelProcessBase* getProcess() const { return m_process; }
    const ProcessIdent& getProcessIdent() const { return m_processIdent; }
    double getCycleTimeMs() const { return m_cycleTimeMs; }

protected:
    // Deletes the components the subclass made, in the reverse of their
    // building order: the rig position functions, the position data, the
    // cylinder output, the geometry, the cylinder and the link handlers.
    void deleteComponents();

    ICylinderDataHandler* m_cylinderDataHandler = nullptr;
    ILinkDataHandler* m_linkDataHandler = nullptr;
    IGeometryTransformations* m_geometry = nullptr;
    ICylinderOutput* m_cylinderOutput = nullptr;
    IRigPosFunctions* m_rigPosFunctions = nullptr;
    IExtraOrderHandler* m_extraOrderHandler = nullptr;
    IPositionData* m_positionData = nullptr;

private:
    ZelProcessBase* m_process;
    double m_cycleTimeMs;
    ProcessIdent m_processIdent;
};

#endif
