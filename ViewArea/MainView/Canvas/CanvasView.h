#pragma once

#include "UiTypes.h"

#include <QGraphicsView>

/// The canvas editor.
class CCanvasView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CCanvasView(QWidget* parent);

signals:
    void NotifyOSCMUpdateCabinate();

public slots:
    void UpdateToggleNavigator() {}
    void ShowCanvasTip(CUi::EnCanvasTip) {}
    void DealMenuBarSignal(int) {}
};
