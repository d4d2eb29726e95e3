/*
 * Keeps copies of the colour spaces under one lock, together with a queue of edits on their way to
 * the controls. A setter changes the copy and queues the same value in one locked step; the sender
 * then takes the edits out one by one. The two update methods read the controls back into the
 * copies, but only while no edit is queued or being sent. Otherwise they note that a refresh is
 * owed, and TakeRefreshPutOff() hands that note over once.
 */
#include "DynaViewData.h"

#include "CabinetControl.h"
#include "DynaColorControl.h"
#include "Readings.h"
#include "RuntimeControl.h"

#include <algorithm>

namespace {

template <class TRecord, class... TFields>
bool AreFieldsEqual(const TRecord& a, const TRecord& b, TFields... fields)
{
    return (IsNearlyEqual(a.*fields, b.*fields) && ...);
}

bool IsEqual(const SInputColorSpace& a, const SInputColorSpace& b)
{
    using S = SInputColorSpace;
    return AreFieldsEqual(a, b, &S::nState, &S::nRedState, &S::nGreenState, &S::nBlueState, &S::dRedX, &S::dRedY,
                          &S::dGreenX, &S::dGreenY, &S::dBlueX, &S::dBlueY, &S::nWhiteMode, &S::dWhiteX, &S::dWhiteY,
                          &S::dCCT, &S::bFixed);
}

bool IsEqual(const SColorGamut& a, const SColorGamut& b)
{
    const auto isEqual = [](const SGamutPoint& p, const SGamutPoint& q) {
        return AreFieldsEqual(p, q, &SGamutPoint::fLum, &SGamutPoint::fX, &SGamutPoint::fY);
    };
    return isEqual(a.red, b.red) && isEqual(a.green, b.green) && isEqual(a.blue, b.blue) && isEqual(a.white, b.white);
}

/// The luminances of the primaries take no part.
bool LooksTheSame(const SCabinetParam& a, const SCabinetParam& b)
{
    using S = SCabinetColorSpace;
    return a.nType == b.nType &&
           AreFieldsEqual(a.colorSpace, b.colorSpace, &S::nState, &S::nRedState, &S::dRedX, &S::dRedY, &S::dRedTargetX,
                          &S::dRedTargetY, &S::nGreenState, &S::dGreenX, &S::dGreenY, &S::dGreenTargetX,
                          &S::dGreenTargetY, &S::nBlueState, &S::dBlueX, &S::dBlueY, &S::dBlueTargetX, &S::dBlueTargetY,
                          &S::nWhiteState, &S::dWhiteX, &S::dWhiteY, &S::dWhiteLum, &S::dWhiteExtra);
}

template <class TList>
auto FindType(TList& params, uint nType)
{
    return std::find_if(params.begin(), params.end(),
                        [nType](const SCabinetParam& param) { return static_cast<uint>(param.nType) == nType; });
}

/// Makes the selection start with a type that the project uses, if there is one. True when it had to be changed.
bool RepairSelection(QList<uint>& types)
{
    QList<SCabinetParam> params;
    g_pCabinetControl->GetCabinetParamList(params);
    // Only the first type is checked. With types 3 and 5 in the project, a selection of 7, 3
    // becomes 3 alone, while 3, 7 stays as it is. An empty selection is valid only for a project
    // without types.
    const bool bValid = types.isEmpty() ? params.isEmpty() : FindType(qAsConst(params), types.first()) != params.cend();
    if (bValid)
        return false;

    types.clear();
    if (!params.isEmpty())
        types.append(static_cast<uint>(params.constFirst().nType));
    g_pRuntimeControl->SetSelectedCabinetTypes(types);
    return true;
}

QList<SCabinetParam> ReadColorSpaces(const QList<uint>& types)
{
    QList<SCabinetParam> params;
    for (const uint nType : types) {
        SCabinetParam param;
        param.nType = static_cast<int>(nType);
        param.colorSpace = g_pCabinetControl->GetCabinetColorSpace(nType);
        params.append(param);
    }
    return params;
}

} // namespace

SInputColorSpace CDynaViewData::GetInputColorSpace() const
{
    const QReadLocker locker(&m_lock);
    return m_inputColorSpace;
}

void CDynaViewData::SetInputColorSpace(const SInputColorSpace& colorSpace)
{
    const QWriteLocker locker(&m_lock);
    m_inputColorSpace = colorSpace;
    Queue({DYNA_SEND_INPUT, {}, QVariant::fromValue(colorSpace)});
}

SCabinetParam CDynaViewData::GetCabinetParam(uint nType) const
{
    const QReadLocker locker(&m_lock);
    const auto it = FindType(m_listCabinetParam, nType);
    return it == m_listCabinetParam.end() ? SCabinetParam() : *it;
}

void CDynaViewData::SetCabinetColorSpace(uint nType, const SCabinetColorSpace& colorSpace)
{
    const QWriteLocker locker(&m_lock);
    const auto it = FindType(m_listCabinetParam, nType);
    if (it != m_listCabinetParam.end())
        it->colorSpace = colorSpace;
    // Queued even for a type that is no longer in the list: the controls still have to get it.
    Queue({DYNA_SEND_CABINET, nType, QVariant::fromValue(colorSpace)});
}

void CDynaViewData::AddSendData(int nType, const QVariant& value1, const QVariant& value2)
{
    const QWriteLocker locker(&m_lock);
    Queue({nType, value1, value2});
}

bool CDynaViewData::TakeSendData(SThreadSendData& data)
{
    const QWriteLocker locker(&m_lock);
    // Set while an edit is out, and cleared by the call that finds the queue empty. With two edits
    // queued the third call clears it, so the second one still counts as unsent while it is being
    // written.
    m_bSending = !m_listSendData.isEmpty();
    if (m_bSending)
        data = m_listSendData.takeFirst();
    return m_bSending;
}

bool CDynaViewData::HasUnsentEdits() const
{
    const QReadLocker locker(&m_lock);
    return m_bSending || !m_listSendData.isEmpty();
}

void CDynaViewData::DropSendData()
{
    const QWriteLocker locker(&m_lock);
    // m_bRefreshPutOff stays as it is, so a refresh already owed can still replace the dropped
    // edits in the copies with what the controls hold.
    m_listSendData.clear();
    m_bSending = false;
}

bool CDynaViewData::UpdateDynaColorParam()
{
    const QWriteLocker locker(&m_lock);
    if (PutOffRefresh())
        return true;
    const SInputColorSpace colorSpace = g_pDynaColorControl->GetInputColorSpace();
    if (IsEqual(colorSpace, m_inputColorSpace))
        return true;
    m_inputColorSpace = colorSpace;
    return false;
}

bool CDynaViewData::UpdateColorSpaces()
{
    const QWriteLocker locker(&m_lock);
    if (PutOffRefresh())
        return true;

    QList<uint> types;
    g_pRuntimeControl->GetSelectedCabinetTypes(types);
    // False only for a repair made here; a selection changed elsewhere shows up when the lists are
    // compared below.
    const bool bSameSelection = !RepairSelection(types);

    const SColorGamut gamut = g_pDynaColorControl->GetGamut();
    const bool bSameGamut = IsEqual(gamut, m_gamut);
    // A nearly equal reading does not replace the old one, so that a slow drift adds up until it
    // counts as a change.
    if (!bSameGamut)
        m_gamut = gamut;

    // Stored even when it looks the same: the next drag writes the whole colour space back, luminances included.
    const QList<SCabinetParam> previous = std::exchange(m_listCabinetParam, ReadColorSpaces(types));
    // With both ends given, lists of different lengths are unequal rather than read past the end.
    return bSameSelection && bSameGamut &&
           std::equal(previous.cbegin(), previous.cend(), m_listCabinetParam.cbegin(), m_listCabinetParam.cend(),
                      LooksTheSame);
}

bool CDynaViewData::TakeRefreshPutOff()
{
    const QWriteLocker locker(&m_lock);
    return std::exchange(m_bRefreshPutOff, false);
}

void CDynaViewData::Queue(const SThreadSendData& data)
{
    m_listSendData.append(data);
    // The write lock is still held here, so a directly connected slot must not call back into the
    // store: the lock is not recursive.
    emit ActivateThread();
}

bool CDynaViewData::PutOffRefresh()
{
    const bool bUnsent = m_bSending || !m_listSendData.isEmpty();
    // Never lowered here, even if the queue has emptied between the two updates of a pass: the
    // refresh that the first one skipped is still owed.
    m_bRefreshPutOff = m_bRefreshPutOff || bUnsent;
    return bUnsent;
}
