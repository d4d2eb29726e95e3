#pragma once

/// Identifiers that the host and the view area exchange.
class CUi
{
public:
    enum EnViewID : int
    {
        VIEW_CANVAS = 28,
        VIEW_ONLINE = 29,
        VIEW_HEALTH = 30,
        VIEW_OSCM = 31,
        VIEW_INPUTS = 32,
        VIEW_DYNAMIC = 33,
    };

    enum EnCanvasTip : int
    {
        TIP_CANVAS = 0,
        TIP_ADD_CABINET = 1,
    };
};

enum EnToolBarID
{
    TOOLBAR_CANVAS = 45, ///< serves the canvas, online and health views
    TOOLBAR_OSCM = 46,
    TOOLBAR_DYNAMIC = 47,
    TOOLBAR_INPUTS = 48,
};

enum EnRuntimePage
{
    PAGE_CANVAS = 8,
    PAGE_ONLINE = 9,
    PAGE_HEALTH = 10,
};

enum EnCanvasOperateMode
{
    OPERATE_MODE_SELECT = 0,
    OPERATE_MODE_PAN = 1,
    OPERATE_MODE_ADD = 2,
    OPERATE_MODE_TOPOLOGY = 3,
};

enum EnCanvasViewMode
{
    VIEW_MODE_EDIT = 0,
    VIEW_MODE_REAR_EDIT = 1,
    VIEW_MODE_HEAT_MAP = 2,
    VIEW_MODE_VIDEO_ONLY = 3,
    VIEW_MODE_VIDEO_CABINETS = 4,
    VIEW_MODE_VIDEO_ON_CABINETS = 5,
};

/// The pages of the host's property panel.
enum EnPropertyID
{
    PROPERTY_OSCM_SEAM = 17,
    PROPERTY_OSCM_MODULE = 18,
    PROPERTY_CABINET_WIRING = 20,
    PROPERTY_CABINET = 21,
    PROPERTY_CABINET_ARRANGE = 22,
    PROPERTY_GROUP = 23,
    PROPERTY_GROUP_ARRANGE = 24,
    PROPERTY_ADD_CABINET = 25,
    PROPERTY_ADD_ARRAY = 26,
};

/// What a rubber band on the canvas selects.
enum EnBoxSelectMode
{
    BOX_SELECT_CONTAINED = 0,
    BOX_SELECT_TOUCHED = 1,
    BOX_SELECT_BY_DIRECTION = 2, ///< touched when drawn leftward, contained when drawn rightward
};

/// A bit set: 1 vertical seams, 2 horizontal seams, 4 and 8 the same on cabinet edges only, 16 modules, 32 panels.
enum EnOSCMSelectMode
{
    OSCM_SELECT_VER_SEAM = 1,
    OSCM_SELECT_HOR_SEAM = 2,
    OSCM_SELECT_ALL_SEAM = 3,
    OSCM_SELECT_VER_EDGE = 4,
    OSCM_SELECT_HOR_EDGE = 8,
    OSCM_SELECT_ALL_EDGE = 12,
    OSCM_SELECT_MODULE = 19,
    OSCM_SELECT_PANEL = 44,
};

enum EnOSCMColor
{
    OSCM_COLOR_WHITE = 0,
    OSCM_COLOR_RED = 1,
    OSCM_COLOR_GREEN = 2,
    OSCM_COLOR_BLUE = 3,
    OSCM_COLOR_CYAN = 4,
    OSCM_COLOR_MAGENTA = 5,
    OSCM_COLOR_YELLOW = 6,
    OSCM_COLOR_VIDEO = 7,
};

enum EnTestPatternColor
{
    TEST_PATTERN_RED = 0,
    TEST_PATTERN_GREEN = 1,
    TEST_PATTERN_BLUE = 2,
    TEST_PATTERN_CYAN = 3,
    TEST_PATTERN_MAGENTA = 4,
    TEST_PATTERN_YELLOW = 5,
    TEST_PATTERN_WHITE = 7,
};

/// What the colour gamut toolbar asks of its view.
enum EnDynamicAction
{
    DYNAMIC_ZOOM_OUT = 3,
    DYNAMIC_ZOOM_IN = 4,
    DYNAMIC_ZOOM_FIT = 5,
    DYNAMIC_STANDARD_GAMUT = 6,
};
