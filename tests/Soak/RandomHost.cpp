#include "RandomHost.h"

#include "CanvasCommands.h"

#include <limits>

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kSparseWall = 10;

/// The locks of the cabinets and of the groups: locking a selected group may lock no more cabinets.
QList<bool> GetLocks()
{
    QMap<QUuid, SCabinetInfo> cabinets;
    QMap<QUuid, SGroupInfo> groups;
    g_pCabinetControl->GetCabinetMap(cabinets);
    g_pCabinetControl->GetGroupMap(groups);
    QList<bool> locks;
    for (const SCabinetInfo& cabinet : qAsConst(cabinets))
        locks.append(cabinet.bLocked);
    for (const SGroupInfo& group : qAsConst(groups))
        locks.append(group.bLocked);
    return locks;
}

} // namespace

CRandomHost::CRandomHost(CWallFixture& wall, CDice& dice)
    : m_wall(wall)
    , m_dice(dice)
{
}

void CRandomHost::Act()
{
    using Self = CRandomHost;
    (this->*m_dice.Pick({&Self::SwitchView, &Self::SendMenuCode, &Self::SendMenuCode, &Self::SendMenuCode,
                         &Self::SendCanvasAction, &Self::SendCanvasAction, &Self::EditCanvasProperty,
                         &Self::DriveOtherViews, &Self::ChangeChoices}))();
}

void CRandomHost::Interrupt()
{
    using Self = CRandomHost;
    (this->*m_dice.Pick({&Self::SwitchView, &Self::SendMenuCode, &Self::SendCanvasAction, &Self::SendCanvasAction,
                         &Self::EditCanvasProperty, &Self::ChangeChoices, &Self::OpenAnotherWall,
                         &Self::RecreateViewArea}))();
}

void CRandomHost::Rest()
{
    Invoke(GetCanvas(), "PropertyToView", PROPERTY_EDIT_END);
}

void CRandomHost::SwitchView()
{
    const int nViewID =
        m_dice.Percent(45) ? CUi::VIEW_CANVAS : m_dice.Between(CUi::VIEW_CANVAS - 1, CUi::VIEW_DYNAMIC + 1);
    m_wall.Area().SetView(static_cast<CUi::EnViewID>(nViewID));
}

void CRandomHost::SendMenuCode()
{
    // Most editing needs the edit mode, so the other modes must not last.
    m_wall.Area().DealMenuBarActicon(m_dice.Percent(45)
                                         ? m_dice.Pick({MENU_UNDO, MENU_REDO, MENU_VIEW_EDIT, MENU_VIEW_EDIT})
                                         : m_dice.Between(MENU_UNDO - 1, MENU_VIEW_VIDEO_ON_CABINETS + 1));
}

void CRandomHost::SendCanvasAction()
{
    Invoke(GetCanvas(), "ActionSlots", m_dice.Between(ACTION_GROUP - 1, ACTION_CHANGE_TYPE + 1), MakeValue());
}

void CRandomHost::EditCanvasProperty()
{
    const int nProperty = m_dice.Between(PROPERTY_EDIT_BEGIN - 1, PROPERTY_ARRAY_SIZE + 1);
    const QVariant fitting = nProperty == PROPERTY_ARRAY_SIZE
                                 ? QVariant(QSize(m_dice.Between(1, 18), m_dice.Between(1, 18)))
                                 : QVariant(m_dice.Between(ARRANGE_LEFT, ARRANGE_VDISTRIBUTE));
    Invoke(GetCanvas(), "PropertyToView", nProperty, m_dice.Percent(70) ? fitting : MakeValue());
}

void CRandomHost::DriveOtherViews()
{
    CViewArea& area = m_wall.Area();
    const QVariant arrow = m_dice.Between(Qt::Key_Left, Qt::Key_Down);
    Invoke(area.GetReciver(CUi::VIEW_OSCM), "PropertyToView", 0, m_dice.Percent(70) ? arrow : MakeValue());
    Invoke(area.GetToolBar(TOOLBAR_OSCM), "PropertyToTool", 0, MakeValue());

    const QVariant mask = QVariant::fromValue(m_dice.Pick(m_wall.Sim().InputSignals().GetSignals()));
    const QVariant rect = QRectF(m_dice.In({0, 0, 1500, 800}), QSize(m_dice.Between(0, 900), m_dice.Between(0, 600)));
    QVERIFY(QMetaObject::invokeMethod(area.GetReciver(CUi::VIEW_INPUTS), "SetSignalLayerRect",
                                      Q_ARG(QVariant, m_dice.Percent(80) ? mask : MakeValue()),
                                      Q_ARG(QVariant, m_dice.Percent(70) ? rect : MakeValue())));
}

void CRandomHost::ChangeChoices()
{
    CSimulation& sim = m_wall.Sim();
    sim.Runtime().SetCurrentOutputPort(m_dice.Percent(90) ? m_dice.Between(0, 2) : kNoPort);
    sim.Runtime().SetAddArrayAsGroup(m_dice.Percent(50));
    sim.Runtime().SetOSCMSelectMode(m_dice.Pick({OSCM_SELECT_ALL_SEAM, OSCM_SELECT_MODULE, OSCM_SELECT_PANEL}));
    sim.Preferences().SetBoxSelectMode(m_dice.Between(BOX_SELECT_CONTAINED, BOX_SELECT_BY_DIRECTION));
    // Like the host's panel, this records what it changes in the project, once the canvas has ended and recorded the
    // edit that it may have open.
    Invoke(GetCanvas(), "PropertyToView", PROPERTY_EDIT_BEGIN);
    const QList<bool> locks = GetLocks();
    sim.Cabinets().SetSelectionLocked(m_dice.Percent(15));
    if (GetLocks() != locks)
        sim.Runtime().AddOperateRecord(OPERATE_LOCK);
    if (!g_pCanvasControl->IsCabinetEditEnabled()) {
        sim.Canvas().SetCabinetEditEnabled(true);
        sim.Runtime().AddOperateRecord(OPERATE_CABINET_EDIT);
    }
    Invoke(GetCanvas(), "PropertyToView", PROPERTY_EDIT_END);

    // The toolbar's button alone would seldom start adding.
    const SCabinetParam type = g_pCabinetLibControl->GetCabinetParam(m_dice.Pick({DEMO_TYPE_SQUARE, DEMO_TYPE_WIDE}));
    sim.Runtime().SetAddCabinetType(type.nType);
    sim.Runtime().SetAddCabinetSize({type.nWidth, type.nHeight});
    sim.Runtime().SetOperateMode(m_dice.Percent(40) ? OPERATE_MODE_ADD : OPERATE_MODE_SELECT);

    // Another project is opened now and then, and soon after the user has deleted most of this one.
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetCabinetMap(cabinets);
    if (cabinets.size() < kSparseWall || m_dice.Percent(10))
        OpenAnotherWall();
}

/// As a host that announces it does it, the canvas first ends and records the edit that it may have open; a host that
/// does not leaves the view area to hear of it from the controls, and the open edit ends unrecorded.
void CRandomHost::OpenAnotherWall()
{
    const bool bAnnounced = m_dice.Percent(50);
    if (bAnnounced)
        Invoke(GetCanvas(), "PropertyToView", PROPERTY_EDIT_BEGIN);
    if (m_dice.Percent(50))
        m_wall.Sim().LoadSampleWall();
    else
        m_wall.Sim().LoadGeneratedWall(kMaxCabinetsPerPort - m_dice.Between(0, 6), m_dice.Pick({0, 16}));
    if (bAnnounced)
        Invoke(GetCanvas(), "PropertyToView", PROPERTY_EDIT_END);
}

/// Now and then: the edit that the view area has open is recorded as it goes, and the new one starts on the same view.
void CRandomHost::RecreateViewArea()
{
    if (!m_dice.Percent(20))
        return SwitchView();
    const int nViewID = g_pRuntimeControl->GetCurrentView();
    const QSize size = m_wall.Area().size();
    m_wall.Close();
    m_wall.Open(nViewID >= CUi::VIEW_CANVAS && nViewID <= CUi::VIEW_DYNAMIC ? static_cast<CUi::EnViewID>(nViewID)
                                                                            : CUi::VIEW_CANVAS,
                size);
}

QVariant CRandomHost::MakeValue()
{
    QMap<QUuid, SGroupInfo> groups;
    QMap<QUuid, SLayerRecord> layers;
    g_pCabinetControl->GetGroupMap(groups);
    g_pCanvasControl->GetLayerMap(layers);
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const QVariant values[] = {QVariant(),
                               true,
                               true,
                               false,
                               m_dice.Between(-2, 9),
                               m_dice.Pick({kIntMin, kIntMax}),
                               "text",
                               QSize(m_dice.Pick({0, -3, 2, kIntMax}), m_dice.Pick({1, 65536, kIntMax})),
                               QRectF(-50, 1e12, dNaN, -1),
                               MakeDemoId(DEMO_ID_GROUP, 999),
                               m_dice.Pick(groups.keys() << QUuid()),
                               m_dice.Pick(layers.keys() << QUuid())};
    return m_dice.Pick(values);
}

void CRandomHost::Invoke(QObject* pReceiver, const char* pszSlot, int nID, const QVariant& value)
{
    QVERIFY(QMetaObject::invokeMethod(pReceiver, pszSlot, Q_ARG(int, nID), Q_ARG(QVariant, value)));
}
