#pragma once

#include <QGraphicsView>

/// The inputs view.
class CInputsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CInputsView(QWidget* parent);
};
