/*
 * Keeps the positions of each port's string consecutive from 0 and reads or applies wiring
 * patterns. Both renumbering and rewiring gather a string with CollectStrings, put it in order and
 * let NumberString write the positions into the records. The changes are collected by cabinet id,
 * for the caller or for the control.
 */
#include "CanvasViewData.h"

#include "ArrayLayout.h"
#include "CabinetControl.h"
#include "Wiring.h"

#include <algorithm>

namespace {

using RecordList = QList<SCanvasCabinetRecord*>;

/// The strings of one port, or of all for a negative one, each in the order of its positions. A cabinet that repeats a
/// position comes after all others.
QMap<int, RecordList> CollectStrings(const CabinetMap& cabinets, int nPort)
{
    QMap<int, QMap<int, SCanvasCabinetRecord*>> positions;
    RecordList repeats;
    for (SCanvasCabinetRecord* pRec : cabinets) {
        if (pRec->m_bRemoved || !pRec->IsInString() || (nPort >= 0 && pRec->m_nPort != nPort))
            continue;
        // The first cabinet in id order keeps the position. Positions 0, 2, 2, 5 give the holders
        // of 0, 2 and 5, then the repeat, which NumberString turns into 0, 1, 2, 3.
        SCanvasCabinetRecord*& pHolder = positions[pRec->m_nPort][pRec->m_nTopologyIndex];
        if (pHolder)
            repeats.append(pRec);
        else
            pHolder = pRec;
    }

    QMap<int, RecordList> strings;
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
        strings.insert(it.key(), it->values());
    for (SCanvasCabinetRecord* pRec : qAsConst(repeats))
        strings[pRec->m_nPort].append(pRec);
    return strings;
}

void NumberString(const RecordList& string, QMap<QUuid, int>& changes)
{
    for (int i = 0; i < string.size(); ++i) {
        // Writes the position and compares the old one in one step, so that only cabinets that
        // really moved are listed.
        if (std::exchange(string[i]->m_nTopologyIndex, i) != i)
            changes.insert(string[i]->m_id, i);
    }
}

int GetStartPosition(const RecordList& selection)
{
    std::optional<int> lowest;
    for (const SCanvasCabinetRecord* pRec : selection) {
        if (pRec->IsInString() && (!lowest || pRec->m_nTopologyIndex < *lowest))
            lowest = pRec->m_nTopologyIndex;
    }
    return lowest.value_or(0);
}

} // namespace

int CCanvasViewData::GetArrayPattern(const CabinetMap& map, bool bMirrored)
{
    QMap<int, QRect> string;
    for (const SCanvasCabinetRecord* pRec : map) {
        if (pRec->IsInString())
            string.insert(pRec->m_nTopologyIndex, pRec->GetRect());
    }
    if (map.size() < 2 || string.isEmpty())
        return bMirrored ? WIRING_TOP_RIGHT_ROWS : WIRING_TOP_LEFT_ROWS;

    // The pattern is read from the two lowest positions, which need not be 0 and 1; with one wired
    // cabinet there is no second rectangle.
    const auto rcSecond = string.size() > 1 ? std::optional(*std::next(string.cbegin())) : std::nullopt;
    return RecognizeWiring(GetBoundingRect(map), string.first(), rcSecond);
}

QMap<QUuid, int> CCanvasViewData::CloseStringGaps(int nPort)
{
    QMap<QUuid, int> changes;
    for (const RecordList& string : CollectStrings(m_mapCabinet, nPort))
        NumberString(string, changes);
    return changes;
}

void CCanvasViewData::RenumberTopology(int nPort, QMap<QUuid, int>& changes)
{
    Edit([&] { changes = CloseStringGaps(nPort); });
}

void CCanvasViewData::RenumberTopology(int nPort)
{
    Edit([&] { g_pCabinetControl->SetTopologyIndexes(CloseStringGaps(nPort)); });
}

void CCanvasViewData::RewireSelection(int nPort, int nPattern)
{
    Edit([&] {
        RecordList selection;
        QVector<QRect> rects;
        QVector<QPoint> corners;
        for (SCanvasCabinetRecord* pRec : qAsConst(m_mapCabinet)) {
            if (!pRec->m_bRemoved && pRec->m_nPort == nPort && IsSelectedWithGroup(*pRec)) {
                selection.append(pRec);
                rects.append(pRec->GetRect());
                corners.append(pRec->GetRect().topLeft());
            }
        }
        const QSize cabinet = GetCommonestSize(rects);
        if (cabinet.isEmpty())
            return;
        // An array with gaps between its cabinets has cells larger than they are.
        const QSize cell = MeasureArrayPitch(corners, cabinet);

        // Has to be read before the loop below clears the positions. It is 0 when none of the
        // selection was in the string.
        const int nStart = GetStartPosition(selection);
        QMap<QUuid, int> changes;
        for (SCanvasCabinetRecord* pRec : qAsConst(selection)) {
            pRec->m_nTopologyIndex = kNotInString;
            changes.insert(pRec->m_id, kNotInString);
        }

        RecordList string = CollectStrings(m_mapCabinet, nPort).value(nPort);
        const auto isBeforeStart = [=](const SCanvasCabinetRecord* pRec) { return pRec->m_nTopologyIndex < nStart; };
        // Repeats at the end can leave the string unsorted, so it is partitioned rather than
        // searched. For A to E at 0 to 4 with B and D selected, nStart is 1 and A, C, E remain; B
        // and D go in after A, giving A, B, D, C, E if the pattern puts B first.
        int nPlace = std::stable_partition(string.begin(), string.end(), isBeforeStart) - string.begin();
        for (const int nIndex : OrderByWiring(rects, cell, nPattern))
            string.insert(nPlace++, selection[nIndex]);

        // Replaces the kNotInString entries of the cabinets put back, so each goes to the control
        // with its final position only.
        NumberString(string, changes);
        g_pCabinetControl->SetTopologyIndexes(changes);
    });
}
