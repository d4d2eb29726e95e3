#pragma once

#include <QVariant>
#include <QWidget>

class CSimulation;
class CViewArea;
class QVBoxLayout;

/// What the side panel's pages work with; both outlive them.
struct SPanelContext
{
    CSimulation& simulation;
    CViewArea& viewArea;
};

/// One titled section of the side panel.
class CPanelPage : public QWidget
{
    Q_OBJECT

public:
    /// Whether the page belongs on the panel in that view while the runtime control holds those property page ids.
    virtual bool IsShownFor(int nViewID, const QList<int>& propertyIDs) const = 0;
    /// Reads the controls again. Called after each burst of changes while the page is shown.
    virtual void Refresh() {}

protected:
    CPanelPage(const QString& strTitle, SPanelContext context, QWidget* parent);

    /// Calls a view's PropertyToView slot.
    void SendToView(int nViewID, int nProperty, const QVariant& value = {}) const;
    /// Appends a dim paragraph of help.
    void AddHint(const QString& strText);

    const SPanelContext m_context;
    QVBoxLayout* const m_pLayout; ///< holds the title; the page appends its own widgets
};
