#pragma once

#include <QGraphicsView>

/// The colour gamut view.
class CDynamicView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CDynamicView(QWidget* parent);
};
