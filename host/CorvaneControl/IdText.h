#pragma once

#include "CorvaneControlExport.h"

#include <QUuid>

#include <string>

/// An id as the controls write it: 35 upper-case characters in groups of 8, 4, 4 and 16 hexadecimal digits.
CORVANECONTROL_EXPORT std::string IdToText(const QUuid& id);

/// Reads as far as the text has that form; the bytes that it does not supply are zero.
CORVANECONTROL_EXPORT QUuid TextToId(const std::string& strText);
