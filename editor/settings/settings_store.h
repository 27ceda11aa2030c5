#pragma once
// The settings file between runs: read into the editor at start-up and written from it at a
// normal shut-down, in WorkDir; the palette file beside it.
#include "editor/shell/settings_hooks.h"

namespace editor {

class StartUpHost;

// Reads the palette file (made with the default colours when it is missing, after message 22)
// and "druvan6.ini", and applies them: the preferences, the zoom, and unless the command line
// names a chart, the chart last open with its view origin. False, changing nothing, when the
// file is missing.
bool ReadSettings(StartUpHost& host);
// The palette colours from "dcolors.xxx", as the start of ReadSettings reads them.
void ReadPalette(StartUpHost& host);

// Writes "druvan6.ini" anew from the editor; a failed write leaves the old file.
void WriteSettings(StartUpHost& host);

// The hooks the main window runs at start-up and shut-down.
SettingsHooks EditorSettingsHooks();

}  // namespace editor
