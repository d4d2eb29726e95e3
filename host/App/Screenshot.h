#pragma once

class QSaveFile;
class QWidget;

/// Lets the window settle, writes it as a PNG into the open file and commits that.
bool SaveScreenshot(QWidget& window, QSaveFile& file);
