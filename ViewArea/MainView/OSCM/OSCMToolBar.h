#pragma once

#include "BaseToolBar.h"

/// The toolbar of the colour management view.
class COSCMToolBar : public CBaseToolBar
{
    Q_OBJECT

public:
    explicit COSCMToolBar(QWidget* parent);

public slots:
    void Update() {}
    void ShowVideo(bool) {}
};
