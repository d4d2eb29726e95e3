#pragma once

#include <QGraphicsView>

/// The colour management view.
class COSCMView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit COSCMView(QWidget* parent);

signals:
    void ShowVideo(bool bOn);

public slots:
    void UpdateCabinate() {}
};
