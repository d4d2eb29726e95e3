#pragma once

#include "PanelPage.h"

#include <QMap>
#include <QTimer>

class QAbstractButton;
class QLabel;

/// The colour management page: moves the selected seams, shows the video, offers the two selection modes that the
/// toolbar lacks, and reads out the adjustments that a real wall would show.
class COSCMPage : public CPanelPage
{
    Q_OBJECT

public:
    COSCMPage(SPanelContext context, QWidget* parent);

    bool IsShownFor(int nViewID, const QList<int>& propertyIDs) const override;
    void Refresh() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void AddArrows();
    void AddModeButtons();
    void AddVideoButton();
    QString DescribeSelection() const;

    QLabel* m_pSelectionLabel;
    QMap<int, QAbstractButton*> m_mapModeButtons;
    QTimer m_pollTimer; ///< selecting a seam notifies nobody
};
