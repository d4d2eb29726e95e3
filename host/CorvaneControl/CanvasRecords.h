#pragma once

#include <QUuid>

#include <string>
#include <vector>

constexpr int kMaxLayers = 32;
constexpr int kCustomSizePreset = 9;

struct SLayerRecord
{
    QUuid id;
    std::string strName; ///< UTF-8
    int nOrder = 0;      ///< 0 is the bottom layer
    bool bVisible = true;
};

struct SCanvasGrid
{
    int nRed = 0;
    int nGreen = 0;
    int nBlue = 0;
    int nAlpha = 255;
    int nSpacing = 64;
};

struct SCanvasBackground
{
    bool bShow = false;
    bool bHasFile = false;
    std::string strPath; ///< UTF-8
    double dScale = 1.0; ///< canvas pixels per image pixel
    int nX = 0;
    int nY = 0;
};

struct SCanvasSizeInfo
{
    int nMaxWidth = 0;
    int nMaxHeight = 0;
    int nReserved = 0;
    std::vector<int> presets; ///< the size preset ids in menu order
};
