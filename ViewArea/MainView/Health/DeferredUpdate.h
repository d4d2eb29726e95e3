#pragma once

#include <QObject>

#include <functional>

class QWidget;

/// Puts a page's rebuild off while the page is hidden, so that editing the canvas does not pay for it.
class CDeferredUpdate : public QObject
{
    Q_OBJECT

public:
    /// Becomes a child of the page. The first update is pending from the start.
    CDeferredUpdate(QWidget* pPage, std::function<void()> update);

    /// Updates now if the page is visible, else when it is shown.
    void Request();
    /// Runs the pending update, if there is one.
    void Flush();

    bool eventFilter(QObject* pWatched, QEvent* event) override;

private:
    QWidget* const m_pPage;
    const std::function<void()> m_update;
    bool m_bPending = true;
};
