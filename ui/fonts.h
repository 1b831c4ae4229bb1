#pragma once
// The captions were fitted to Liberation Sans, so the program carries that family with it and
// registers it at start: the windows look the same on a machine that has other fonts, or none.

#include <QStringList>

namespace ui {

/// The family every caption and drawing is set in.
inline constexpr char kCaptionFamily[] = "Liberation Sans";

/// Adds the built-in Liberation Sans faces to the application's fonts and lets "Arial", the
/// family the windows' tables name, resolve to it (the two share their metrics). Returns the
/// faces that could not be loaded; empty when all were. Needs the application object.
QStringList registerShippedFonts();

} // namespace ui
