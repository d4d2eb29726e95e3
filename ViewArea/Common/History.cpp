#include "History.h"

#include "DataSendThread.h"
#include "RuntimeControl.h"

namespace {

std::function<void()>& OpenEdit()
{
    static std::function<void()> end;
    return end;
}

/// The open edit records itself here, so it is dropped before it runs.
void EndOpenEdit()
{
    if (const std::function<void()> end = std::exchange(OpenEdit(), nullptr))
        end();
}

} // namespace

void SetOpenEdit(std::function<void()> end)
{
    OpenEdit() = std::move(end);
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
