#pragma once

#include "PanelPage.h"

class QComboBox;

/// Chooses the cabinet type whose measured gamut and targets the colour gamut view shows.
class CGamutPage : public CPanelPage
{
    Q_OBJECT

public:
    CGamutPage(SPanelContext context, QWidget* parent);

    bool IsShownFor(int nViewID, const QList<int>& propertyIDs) const override;
    void Refresh() override;

private:
    QComboBox* m_pTypeBox;
};
