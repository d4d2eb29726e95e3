#pragma once

#include "WallFixture.h"

#include <QAbstractButton>

/// The visible button with that text or tool tip; null when there is none.
inline QAbstractButton* FindButton(const QWidget* pParent, const QString& strText)
{
    for (QAbstractButton* pButton : pParent->findChildren<QAbstractButton*>()) {
        if (pButton->isVisible() && (pButton->text() == strText || pButton->toolTip() == strText))
            return pButton;
    }
    return nullptr;
}

/// Clicks near the left edge, where a wide check box has its indicator.
inline void Click(QWidget* pButton)
{
    QVERIFY(pButton && pButton->isVisible());
    QTest::mouseClick(pButton, Qt::LeftButton, {}, {8, pButton->height() / 2});
}

/// Presses the current toolbar's button with that tool tip and returns the pop-up that opened.
inline QWidget* OpenPopup(CWallFixture& wall, const QString& strToolTip)
{
    Click(FindButton(&wall.Area(), strToolTip));
    wall.Settle();
    return QApplication::activePopupWidget();
}
