/*
 * Reads and edits the canvas side of the shared project: size presets, view position, layers and
 * background image. Edits run as lambdas passed to Change, whose bool result tells whether
 * anything differs, while reads copy values out under the lock. Deleting a layer reaches into
 * cabinets, groups and the current layer, so it names more subjects than the other edits do. The
 * preset functions read a fixed table and fall back to the project's own values for a number
 * outside it.
 */
#include "SimCanvasControl.h"

#include <algorithm>

namespace {

constexpr int kMaxCanvasSide = 16384;
// The pixel budget behind GetMaxPixelCount: 8,847,360 pixels 60 times a second, or 530,841,600.
constexpr double kPixelsPerSecond = 4096.0 * 2160.0 * 60.0;
constexpr double kMinFrameRate = 1.0;

struct SSizePreset
{
    QSize size;
    double dFrameRate;
};

/// A preset's id is its index.
constexpr SSizePreset kSizePresets[] = {
    {{1280, 720}, 60.0}, {{1920, 1080}, 60.0}, {{1920, 1080}, 120.0}, {{2560, 1440}, 60.0}, {{3840, 2160}, 60.0},
};
constexpr int kSizePresetCount = static_cast<int>(std::size(kSizePresets));

bool IsFixedPreset(int nPreset)
{
    return nPreset >= 0 && nPreset < kSizePresetCount;
}

template <typename T>
bool TakeIfSet(const std::optional<T>& stored, T& value)
{
    // With nothing stored, the caller's value is written back to itself and so stays as it was.
    value = stored.value_or(value);
    return stored.has_value();
}

} // namespace

SCanvasSizeInfo CSimCanvasControl::GetCanvasSizeInfo() const
{
    SCanvasSizeInfo info;
    info.nMaxWidth = kMaxCanvasSide;
    info.nMaxHeight = kMaxCanvasSide;
    for (int nPreset = 0; nPreset < kSizePresetCount; ++nPreset)
        info.presets.push_back(nPreset);
    info.presets.push_back(kCustomSizePreset);
    return info;
}

qint64 CSimCanvasControl::GetMaxPixelCount(double dFrameRate) const
{
    // 60 Hz allows 8,847,360 pixels and 120 Hz allows 4,423,680. The lower bound keeps a rate of
    // zero from dividing by zero and a negative one from giving a negative count.
    return static_cast<qint64>(kPixelsPerSecond / std::max(kMinFrameRate, dFrameRate));
}

QString CSimCanvasControl::GetSizePresetName(int nPreset) const
{
    if (!IsFixedPreset(nPreset))
        return QCoreApplication::translate("CSimCanvasControl", "Custom");
    const SSizePreset& preset = kSizePresets[nPreset];
    return QStringLiteral("%1 x %2 @ %3 Hz").arg(preset.size.width()).arg(preset.size.height()).arg(preset.dFrameRate);
}

QSize CSimCanvasControl::GetPresetSize(int nPreset) const
{
    // The custom preset has no table entry, so it reports the canvas as it is now.
    return IsFixedPreset(nPreset) ? kSizePresets[nPreset].size : GetCanvasRect().size();
}

double CSimCanvasControl::GetPresetFrameRate(int nPreset) const
{
    return IsFixedPreset(nPreset) ? kSizePresets[nPreset].dFrameRate : GetFrameRate();
}

bool CSimCanvasControl::GetViewScale(double& dScale) const
{
    return TakeIfSet(Get(m_viewScale), dScale);
}

bool CSimCanvasControl::GetScrollPos(QPoint& pos) const
{
    return TakeIfSet(Get(m_scrollPos), pos);
}

void CSimCanvasControl::GetLayerList(QList<SLayerRecord>& layers) const
{
    layers = m_state.Locked([&] { return m_state.GetLayerList(); });
}

void CSimCanvasControl::SetLayerMap(const QMap<QUuid, SLayerRecord>& layers)
{
    Change([&] {
        bool bChanged = false;
        for (auto it = layers.begin(); it != layers.end(); ++it) {
            SLayerRecord layer = *it;
            layer.id = it.key();
            // The map's key wins over the id inside the record. The contains test comes first
            // because operator[] would insert a layer for an unknown id; such entries are skipped.
            bChanged |= m_project.layers.contains(layer.id) && Assign(m_project.layers[layer.id], layer);
        }
        return bChanged;
    });
}

SLayerRecord CSimCanvasControl::GetLayer(const QUuid& id) const
{
    return m_state.Locked([&] { return m_project.layers.value(id); });
}

void CSimCanvasControl::AddLayer(SLayerRecord layer)
{
    Change([&] {
        if (layer.id.isNull() || m_project.layers.size() >= kMaxLayers)
            return false;
        // Below the limit, an id that is already present overwrites that layer.
        return Assign(m_project.layers[layer.id], layer);
    });
}

void CSimCanvasControl::DeleteLayer(const QUuid& id)
{
    m_state.Change({SUBJECT_CANVAS, SUBJECT_CABINET, SUBJECT_RUNTIME}, [&] {
        if (m_project.layers.remove(id) == 0)
            return false;
        RemoveLayerCabinets(id);
        // Closes the gap in the order: with three layers left, the first in the list gets 2, the
        // next 1 and the last 0.
        int nOrder = m_project.layers.size();
        for (const SLayerRecord& layer : m_state.GetLayerList())
            m_project.layers[layer.id].nOrder = --nOrder;
        m_state.RepairCurrentLayer();
        m_state.bArrayPatternDirty = true;
        return true;
    });
}

void CSimCanvasControl::RemoveLayerCabinets(const QUuid& layerId)
{
    // The loop walks a copy, because Remove changes the table while it runs.
    const CCabinetTable::Map cabinets = m_project.cabinets.GetAll();
    for (const SCabinetInfo& cabinet : cabinets) {
        if (cabinet.layerId != layerId)
            continue;
        m_project.cabinets.Remove(cabinet.id);
        // Asked after the removal, so a group goes with its last cabinet, and one with cabinets on
        // other layers stays.
        if (m_project.cabinets.GetGroup(cabinet.groupId).isEmpty())
            m_project.groups.remove(cabinet.groupId);
    }
}

void CSimCanvasControl::SetBackgroundInfo(const SCanvasBackground& background, bool bFileChanged)
{
    // Decoding takes long, so it happens before the mutex is taken.
    const bool bLoad = bFileChanged && background.bHasFile;
    // Without a file, or when it cannot be read, the image is null and replaces the stored one if
    // bFileChanged is set.
    const QImage image = bLoad ? QImage(QString::fromStdString(background.strPath)) : QImage();
    Change([&] {
        SCanvasBackground wanted = background;
        if (!bFileChanged) {
            // The file did not change, so the caller's path and flag are ignored and only the
            // other settings are taken.
            wanted.bHasFile = m_project.background.bHasFile;
            wanted.strPath = m_project.background.strPath;
        }
        // Assigned in a statement of its own, since behind the || below it would be skipped
        // whenever the settings differ.
        const bool bImageChanged = bFileChanged && Assign(m_project.backgroundImage, image);
        return Assign(m_project.background, wanted) || bImageChanged;
    });
}
