#pragma once

#include "Controls.h"
#include "DemoEquipment.h"

#include <QRect>
#include <QStringList>

// Cabinets and groups by number, straight in the controls. Their ids sort by that number.

constexpr int kSide = 128;

inline QUuid CabinetId(int nCabinet)
{
    return MakeDemoId(DEMO_ID_CABINET, nCabinet);
}

inline QMap<QUuid, SCabinetInfo> AllCabinets()
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetCabinetMap(cabinets);
    return cabinets;
}

inline QMap<QUuid, SGroupInfo> AllGroups()
{
    QMap<QUuid, SGroupInfo> groups;
    g_pCabinetControl->GetGroupMap(groups);
    return groups;
}

inline SCabinetInfo Cabinet(int nCabinet)
{
    return AllCabinets().value(CabinetId(nCabinet));
}

inline QPoint PosOf(int nCabinet)
{
    return {Cabinet(nCabinet).nX, Cabinet(nCabinet).nY};
}

/// The string positions of all cabinets, in id order.
inline QList<int> StringPositions()
{
    QList<int> positions;
    for (const SCabinetInfo& cabinet : AllCabinets())
        positions.append(cabinet.nTopologyIndex);
    return positions;
}

inline QList<int> SelectedCabinets()
{
    QList<int> selected;
    const QList<SCabinetInfo> cabinets = AllCabinets().values();
    for (int i = 0; i < cabinets.size(); ++i) {
        if (cabinets[i].bSelected)
            selected.append(i);
    }
    return selected;
}

/// Adds square cabinets in reading order, numbered on from those that exist and wired in that order.
inline void AddBlock(QPoint origin, QSize array, int nPort = 0, bool bWired = true)
{
    const QMap<QUuid, SCabinetInfo> existing = AllCabinets();
    const auto nOnPort = static_cast<int>(
        std::count_if(existing.begin(), existing.end(), [=](const SCabinetInfo& c) { return c.nPort == nPort; }));
    QList<SCabinetInfo> cabinets;
    for (int i = 0; i < array.width() * array.height(); ++i) {
        SCabinetInfo cabinet;
        cabinet.id = CabinetId(existing.size() + i);
        cabinet.layerId = g_pRuntimeControl->GetCurrentLayerID();
        cabinet.nType = DEMO_TYPE_SQUARE;
        cabinet.nPort = nPort;
        cabinet.nX = origin.x() + i % array.width() * kSide;
        cabinet.nY = origin.y() + i / array.width() * kSide;
        cabinet.nTopologyIndex = bWired ? nOnPort + i : kNotInString;
        cabinets.append(cabinet);
    }
    g_pCabinetControl->AddCabinets(cabinets);
}

inline QUuid AddGroup(const QList<int>& cabinets)
{
    SGroupInfo group;
    group.id = MakeDemoId(DEMO_ID_GROUP, AllGroups().size());
    group.strName = "Tower";
    g_pCabinetControl->AddGroup(group);
    for (const int nCabinet : cabinets)
        g_pCabinetControl->SetCabinetGroup(CabinetId(nCabinet), group.id);
    return group.id;
}

/// Cabinets 0 to 2 in a wired row at (100, 100) and, below them on the same string, 3 and 4 as a group.
inline void AddRowAndTower()
{
    AddBlock({100, 100}, {3, 1});
    AddBlock({100, 400}, {2, 1});
    AddGroup({3, 4});
}

/// On one of the cabinets of AddRowAndTower as it first stands, clear of its arrows.
inline QPoint OnRowOrTower(int nCabinet)
{
    return {130 + nCabinet % 3 * kSide, nCabinet < 3 ? 130 : 430};
}

inline void SelectCabinets(const QList<int>& cabinets)
{
    g_pCabinetControl->ClearSelection();
    for (const int nCabinet : cabinets)
        g_pCabinetControl->SetCabinetSelected(CabinetId(nCabinet), true);
}

inline void ShowCurrentLayer(bool bVisible)
{
    SLayerRecord layer = g_pCanvasControl->GetLayer(g_pRuntimeControl->GetCurrentLayerID());
    layer.bVisible = bVisible;
    g_pCanvasControl->SetLayer(layer.id, layer);
}

/// Everything of the wall that undo has to give back, the selection aside: a line per cabinet, then per group.
inline QStringList DescribeWall()
{
    QStringList lines;
    for (const SCabinetInfo& c : AllCabinets()) {
        lines.append(
            QString("cabinet %1 of type %2 on layer %3, port %4, stack %5, string %6, %7x%8 at %9,%10, group %11, "
                    "locked %12")
                .arg(c.id.toString())
                .arg(c.nType)
                .arg(c.layerId.toString())
                .arg(c.nPort)
                .arg(c.nStackOrder)
                .arg(c.nTopologyIndex)
                .arg(c.nWidth)
                .arg(c.nHeight)
                .arg(c.nX)
                .arg(c.nY)
                .arg(c.groupId.toString())
                .arg(c.bLocked));
    }
    for (const SGroupInfo& g : AllGroups())
        lines.append(QString("group %1 %2, locked %3").arg(g.id.toString(), g.strName.c_str()).arg(g.bLocked));
    return lines;
}
