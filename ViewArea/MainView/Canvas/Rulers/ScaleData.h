#pragma once

#include <QPixmap>
#include <QReadWriteLock>
#include <QRect>

/// The canvas view's zoom and its scroll position in view pixels.
struct SScaleInfo
{
    double dZoom = 1.0; ///< as the view's, until the control holds one
    int nOffsetX = 0;
    int nOffsetY = 0;
};

/// What one ruler shows. Its worker writes the two values; the pictures never leave the GUI thread.
class CScaleData
{
public:
    SScaleInfo GetScaleInfo() const
    {
        const QReadLocker locker(&m_lockInfo);
        return m_info;
    }

    void SetScaleInfo(const SScaleInfo& info)
    {
        const QWriteLocker locker(&m_lockInfo);
        m_info = info;
    }

    /// The bounds of the selected cabinets in canvas pixels.
    QRect GetSelectRect() const
    {
        const QReadLocker locker(&m_lockInfo);
        return m_rcSelect;
    }

    void SetSelectRect(const QRect& rect)
    {
        const QWriteLocker locker(&m_lockInfo);
        m_rcSelect = rect;
    }

    QPixmap GetScalePixmap() const { return m_pixScale; }
    void SetScalePixmap(const QPixmap& pixmap) { m_pixScale = pixmap; }
    QPixmap GetSelectPixmap() const { return m_pixSelect; }
    void SetSelectPixmap(const QPixmap& pixmap) { m_pixSelect = pixmap; }

private:
    mutable QReadWriteLock m_lockInfo;
    SScaleInfo m_info;
    QRect m_rcSelect;
    QPixmap m_pixScale;
    QPixmap m_pixSelect;
};
