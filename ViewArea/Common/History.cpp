#include "History.h"

#include "DataSendThread.h"
#include "ProjectManageControl.h"
#include "RuntimeControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace {

/// Ends the open edit before an input event reaches a widget outside its owner. Installed only while one is open.
class COpenEdit : public QObject
{
public:
    static COpenEdit& Get()
    {
        static COpenEdit edit;
        return edit;
    }

    /// The owner's next edit replaces its own, which is still open: a number typed on.
    void Open(QWidget* pOwner, std::function<void(bool)> end)
    {
        if (!end) {
            if (pOwner == m_pOwner || !m_pOwner) { // an owner that has gone can have begun no other edit
                m_end = nullptr;
                Drop();
            }
            return;
        }
        if (m_end && pOwner != m_pOwner)
            End(true);
        if (!m_end)
            qApp->installEventFilter(this);
        m_pOwner = pOwner;
        m_end = std::move(end);
    }

    /// The edit records itself from here, so it is dropped before it runs.
    void End(bool bRecord)
    {
        const std::function<void(bool)> end = std::exchange(m_end, nullptr);
        Drop();
        if (end)
            end(bRecord);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (IsInput(event->type()) && watched->isWidgetType() && !IsAimedAtOwner(static_cast<QWidget*>(watched), event))
            End(true);
        return false;
    }

private:
    static bool IsInput(QEvent::Type type)
    {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress ||
               type == QEvent::Wheel;
    }

    bool IsInOwner(const QWidget* pWidget) const
    {
        return pWidget && (pWidget == m_pOwner || m_pOwner->isAncestorOf(pWidget));
    }

    /// Qt passes an event that a widget leaves to its parents in turn, so the owner's ancestors see the owner's input.
    bool IsAimedAtOwner(const QWidget* pWidget, const QEvent* event) const
    {
        if (!m_pOwner)
            return false;
        if (IsInOwner(pWidget))
            return true;
        if (pWidget->window() != m_pOwner->window())
            return false;
        if (event->type() == QEvent::KeyPress)
            return IsInOwner(QApplication::focusWidget());
        // Relative to the widget: a made-up event's global position is where the cursor is.
        const QPoint pos = event->type() == QEvent::Wheel ? static_cast<const QWheelEvent*>(event)->position().toPoint()
                                                          : static_cast<const QMouseEvent*>(event)->pos();
        return m_pOwner->isVisible() &&
               m_pOwner->rect().contains(m_pOwner->mapFrom(pWidget->window(), pWidget->mapTo(pWidget->window(), pos)));
    }

    void Drop()
    {
        m_pOwner = nullptr;
        qApp->removeEventFilter(this);
    }

    QPointer<QWidget> m_pOwner;
    std::function<void(bool)> m_end;
};

} // namespace

void SetOpenEdit(QWidget* pOwner, std::function<void(bool bRecord)> end)
{
    COpenEdit::Get().Open(pOwner, std::move(end));
}

void EndOpenEdit()
{
    COpenEdit::Get().End(true);
}

void RecordOperation(EnOperateType type)
{
    EndOpenEdit();
    CDataSendThread::FlushAll();
    g_pRuntimeControl->AddOperateRecord(type);
}

void UndoOperation()
{
    EndOpenEdit();
    CDataSendThread::FlushAll();
    g_pRuntimeControl->Undo();
}

void RedoOperation()
{
    EndOpenEdit();
    CDataSendThread::FlushAll();
    g_pRuntimeControl->Redo();
}

COpenEditWatch::COpenEditWatch()
{
    g_pProjectManageControl->Attach(this);
}

COpenEditWatch::~COpenEditWatch()
{
    g_pProjectManageControl->Detach(this);
}

/// The project that the open edit changed is gone with its history, so its record would hold the new project's
/// difference from its own baseline, or nothing. Nothing more of the old project is sent from the moment this is heard:
/// the queues are dropped at once, in the notifying thread, and until the GUI thread has ended the open edit, what it
/// still queues is dropped too.
void COpenEditWatch::Update(int /*nMessage*/)
{
    CDataSendThread::BeginDropping();
    const auto end = [] {
        COpenEdit::Get().End(false);
        CDataSendThread::EndDropping();
    };
    if (QThread::currentThread() == qApp->thread())
        end();
    else
        QMetaObject::invokeMethod(qApp, end, Qt::QueuedConnection);
}
