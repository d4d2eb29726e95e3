#pragma once

#include "CanvasPage.h"

class QCheckBox;
class QComboBox;

/// What is added while the canvas adds cabinets: the type, the port, and whether an array becomes a group.
class CAddCabinetPage : public CCanvasPage
{
    Q_OBJECT

public:
    CAddCabinetPage(SPanelContext context, QWidget* parent);

    void Refresh() override;

private:
    void ChooseType();
    void ChoosePort();

    QComboBox* const m_pType;
    QComboBox* const m_pPort;
    QCheckBox* const m_pAsGroup;
};
