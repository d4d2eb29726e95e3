#pragma once

#include "CabinetParam.h"
#include "CabinetTable.h"
#include "CanvasRecords.h"

#include <QImage>
#include <QSize>

/// Everything that undo restores, apart from the cabinets. Copies share their containers and the image.
struct SProjectSettings
{
    QMap<QUuid, SGroupInfo> groups;
    QMap<QUuid, SLayerRecord> layers;
    QMap<int, SCabinetParam> types; ///< every type that has been in use, with the project's own colour space
    SInputColorSpace inputColorSpace;
    QSize canvasSize{1920, 1080};
    double dFrameRate = 60.0;
    int nSizePreset = kCustomSizePreset;
    SCanvasBackground background;
    QImage backgroundImage;
    SCanvasGrid grid;
    bool bCabinetEdit = true;
    bool bShowGroupName = true;
};

struct SProject : SProjectSettings
{
    CCabinetTable cabinets;
};
