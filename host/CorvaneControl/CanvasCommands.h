#pragma once

/// The codes of CViewArea::DealMenuBarActicon.
enum EnMenuBarSignal
{
    MENU_UNDO = 9,
    MENU_REDO = 10,
    MENU_COPY = 11,
    MENU_PASTE = 12,
    MENU_EDIT_TOPOLOGY = 13,
    MENU_CLEAR_TOPOLOGY = 14,
    MENU_SELECT_ALL = 15,
    MENU_GROUP = 16,
    MENU_UNGROUP = 17,
    MENU_DELETE = 18,
    MENU_ZOOM_OUT = 19,
    MENU_ZOOM_IN = 20,
    MENU_ZOOM_ORIGINAL = 21,
    MENU_ZOOM_FIT = 22,
    MENU_ZOOM_SELECTION = 23,
    MENU_TOGGLE_NAVIGATOR = 24,
    MENU_VIEW_EDIT = 25,
    MENU_VIEW_REAR_EDIT = 26,
    MENU_VIEW_HEAT_MAP = 27,
    MENU_VIEW_VIDEO_ONLY = 28,
    MENU_VIEW_VIDEO_CABINETS = 29,
    MENU_VIEW_VIDEO_ON_CABINETS = 30,
};

/// The first argument of the canvas's ActionSlots.
enum EnCanvasAction
{
    ACTION_GROUP = 0,
    ACTION_UNGROUP = 1,
    ACTION_CUT = 2,
    ACTION_COPY = 3,
    ACTION_PASTE = 4,
    ACTION_DELETE = 5,
    ACTION_ZOOM_FIT = 6,
    ACTION_ZOOM_SELECTION = 7,
    ACTION_ZOOM_ORIGINAL = 8,
    ACTION_TOGGLE_NAVIGATOR = 9,
    ACTION_SHOW_GROUP_NAME = 10, ///< bool
    ACTION_SHOW_GRID = 11,       ///< bool
    ACTION_SNAP_GRID = 12,       ///< bool
    ACTION_SNAP_CABINET = 13,    ///< bool
    ACTION_CABINET_EDIT = 14,    ///< bool
    ACTION_ADD_TO_GROUP = 15,    ///< the group's QUuid
    ACTION_REMOVE_FROM_GROUP = 16,
    ACTION_SELECT_STRING = 17,
    ACTION_CLEAR_TOPOLOGY = 18,
    ACTION_SELECT_SAME_TYPE = 19,
    ACTION_MOVE_TO_LAYER = 20, ///< the layer's QUuid; a null id makes a new layer
    ACTION_SEND_TO_BACK = 21,
    ACTION_CHANGE_TYPE = 24,
};

/// The first argument of the canvas's PropertyToView.
enum EnPropertyToView
{
    PROPERTY_EDIT_BEGIN = 0,
    PROPERTY_EDIT_END = 1,
    PROPERTY_ARRANGE = 2,    ///< an EnArrangeMode
    PROPERTY_WIRING = 3,     ///< an EnWiringPattern
    PROPERTY_ARRAY_SIZE = 4, ///< a QSize whose width is the rows and whose height is the columns
};

enum EnArrangeMode
{
    ARRANGE_LEFT = 0,
    ARRANGE_HCENTER = 1,
    ARRANGE_RIGHT = 2,
    ARRANGE_HDISTRIBUTE = 3,
    ARRANGE_TOP = 4,
    ARRANGE_VCENTER = 5,
    ARRANGE_BOTTOM = 6,
    ARRANGE_VDISTRIBUTE = 7,
};

/// A serpentine through an array of cabinets: its start corner and whether it runs by columns or by rows.
enum EnWiringPattern
{
    WIRING_TOP_LEFT_COLUMNS = 0,
    WIRING_BOTTOM_LEFT_COLUMNS = 1,
    WIRING_TOP_RIGHT_COLUMNS = 2,
    WIRING_BOTTOM_RIGHT_COLUMNS = 3,
    WIRING_TOP_LEFT_ROWS = 4,
    WIRING_BOTTOM_LEFT_ROWS = 5,
    WIRING_TOP_RIGHT_ROWS = 6,
    WIRING_BOTTOM_RIGHT_ROWS = 7,
};
