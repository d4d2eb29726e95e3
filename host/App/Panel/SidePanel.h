#pragma once

#include "PanelPage.h"

class QLabel;

/// The host's property panel: it shows the pages that belong to the current view and property page ids.
class CSidePanel : public QWidget
{
    Q_OBJECT

public:
    CSidePanel(SPanelContext context, QWidget* parent);

    void Refresh();

private:
    QList<CPanelPage*> m_listPages;
    QLabel* m_pEmptyHint;
};
