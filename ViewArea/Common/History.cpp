#include "History.h"

#include "DataSendThread.h"
#include "RuntimeControl.h"

void RecordOperation(EnOperateType type)
{
    CDataSendThread::FlushAll();
    g_pRuntimeControl->AddOperateRecord(type);
}

void UndoOperation()
{
    CDataSendThread::FlushAll();
    g_pRuntimeControl->Undo();
}

void RedoOperation()
{
    CDataSendThread::FlushAll();
    g_pRuntimeControl->Redo();
}
