#pragma once

class QStyle;

// The window's style: Cleanlooks from Qt 5's style plugins where the plugin is
// installed, else Fusion, so the program starts either way.
QStyle *createAppStyle();
