/*
 * Publishes the newest hub as the instance and clears it only when that same hub is destroyed.
 */
#include "ViewAreaSignalsManage.h"

CViewAreaSignalsManage::CViewAreaSignalsManage(QObject* parent)
    : QObject(parent)
{
    m_pInstance = this;
}

CViewAreaSignalsManage::~CViewAreaSignalsManage()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}
