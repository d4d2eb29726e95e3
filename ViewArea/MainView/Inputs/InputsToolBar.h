#pragma once

#include "BaseToolBar.h"

/// The toolbar of the inputs view.
class CInputsToolBar : public CBaseToolBar
{
    Q_OBJECT

public:
    explicit CInputsToolBar(QWidget* parent);
};
