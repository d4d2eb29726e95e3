#pragma once

#include "BaseToolBar.h"

/// The toolbar of the colour gamut view.
class CDynamicToolBar : public CBaseToolBar
{
    Q_OBJECT

public:
    explicit CDynamicToolBar(QWidget* parent);

public slots:
    void UpdateUndoRedo() {}
    void RefreshControl() {}
};
