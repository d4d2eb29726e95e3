#pragma once

#include <QMap>
#include <QWidget>

class CSeparator;
class CToolButton;

/// The main toolbar's row of health categories. Each button selects one page of the health view; only the categories
/// that the monitoring settings switch on are offered.
class CHealthToolBarArea : public QWidget
{
    Q_OBJECT

public:
    explicit CHealthToolBarArea(QWidget* parent);

public slots:
    /// Follows the settings, and falls back to the report when the page on display has no visible button.
    void Update();

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitUi();
    void InitLayout();
    void InitConnect();
    void RetranslateUi();
    void SetButtonIcon(int nID);
    /// True when the button of the page on display is not visible, as none is while the whole area is hidden.
    bool SyncChecked() const;

    static QString GetText(int nID);
    static int IdToViewType(int nID);
    static int ViewTypeToId(int nViewType);

    QMap<int, CToolButton*> m_mapButtons;
    QMap<int, CSeparator*> m_mapSeparators;
};
