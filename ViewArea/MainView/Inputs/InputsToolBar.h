#pragma once

#include "BaseToolBar.h"

/// The toolbar of the inputs view: an Exit button, which Esc presses too.
class CInputsToolBar : public CBaseToolBar
{
    Q_OBJECT

public:
    explicit CInputsToolBar(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void RetranslateUi() override;
    void InitCustomUi() override;
    void AddCustomWidgets(QHBoxLayout* pLayout) override;

private:
    CIconTextHorButton* m_pExitBtn = nullptr;
};
