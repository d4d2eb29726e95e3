#pragma once

#include "CanvasRecords.h"
#include "ObservableControl.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>

/// The canvas: its size, layers, background and grid, and the zoom and scroll position of its view.
class CORVANECONTROL_EXPORT CCanvasControl : public CObservableControl
{
public:
    virtual QRect GetCanvasRect() const = 0;
    virtual void SetCanvasSize(QSize size) = 0;
    virtual SCanvasSizeInfo GetCanvasSizeInfo() const = 0;
    virtual double GetFrameRate() const = 0;
    virtual void SetFrameRate(double dFrameRate) = 0;
    /// The largest width x height that the processor can drive at that frame rate.
    virtual qint64 GetMaxPixelCount(double dFrameRate) const = 0;
    virtual int GetSizePreset() const = 0;
    virtual void SetSizePreset(int nPreset) = 0;
    virtual QString GetSizePresetName(int nPreset) const = 0;
    virtual QSize GetPresetSize(int nPreset) const = 0;
    virtual double GetPresetFrameRate(int nPreset) const = 0;

    /// False, leaving the argument alone, while no value is stored.
    virtual bool GetViewScale(double& dScale) const = 0;
    virtual void SetViewScale(double dScale) = 0;
    /// False, leaving the argument alone, while no value is stored.
    virtual bool GetScrollPos(QPoint& pos) const = 0;
    virtual void SetScrollPos(QPoint pos) = 0;

    /// The top layer comes first.
    virtual void GetLayerList(QList<SLayerRecord>& layers) const = 0;
    virtual void GetLayerMap(QMap<QUuid, SLayerRecord>& layers) const = 0;
    virtual void SetLayerMap(const QMap<QUuid, SLayerRecord>& layers) = 0;
    virtual SLayerRecord GetLayer(const QUuid& id) const = 0;
    virtual void SetLayer(const QUuid& id, const SLayerRecord& layer) = 0;
    virtual int GetLayerOrder(const QUuid& id) const = 0;
    virtual void AddLayer(SLayerRecord layer) = 0;
    /// The layer's cabinets go with it.
    virtual void DeleteLayer(const QUuid& id) = 0;

    virtual void GetBackgroundInfo(SCanvasBackground& background) const = 0;
    /// The path and the image are taken over only when bFileChanged.
    virtual void SetBackgroundInfo(const SCanvasBackground& background, bool bFileChanged) = 0;
    /// The same shared image until it changes; null when there is none.
    virtual QImage GetBackgroundImage() const = 0;
    virtual void GetGridInfo(SCanvasGrid& grid) const = 0;
    virtual void SetGridInfo(const SCanvasGrid& grid) = 0;

    virtual bool IsCabinetEditEnabled() const = 0;
    virtual void SetCabinetEditEnabled(bool bEnabled) = 0;
    virtual bool IsShowGroupName() const = 0;
    virtual void SetShowGroupName(bool bShow) = 0;
};

extern CORVANECONTROL_EXPORT CCanvasControl* g_pCanvasControl;
