#pragma once

#include "PanelPage.h"

#include <QUuid>

#include <array>

class CSignalList;
class QLabel;
class QSpinBox;

/// The inputs view's page: the signals to drag onto the canvas, and the rectangle of the current one.
class CInputsPage : public CPanelPage
{
    Q_OBJECT

public:
    CInputsPage(SPanelContext context, QWidget* parent);

    bool IsShownFor(int nViewID, const QList<int>& propertyIDs) const override;
    void Refresh() override;

private:
    void AddRectFields();
    void SendRect() const;

    CSignalList* m_pSignalList;
    QLabel* m_pCurrentLabel;
    std::array<QSpinBox*, 4> m_fields{}; ///< x, y, width, height
    QUuid m_shownLayerId;
};
