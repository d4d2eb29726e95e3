#pragma once

#include "UiTypes.h"

#include <optional>

class QKeyEvent;

// What the colour gamut view and its toolbar both answer, whichever has the focus.

/// The zoom that the key asks for, if any.
std::optional<EnDynamicAction> GetDynamicAction(const QKeyEvent& event);

/// Asks the host for the view that was current before.
void LeaveDynamicView();
