#pragma once

/// Gives the application the icons under ":/image/" and the dark look that the view area expects of its host.
void ApplyHostStyle();
