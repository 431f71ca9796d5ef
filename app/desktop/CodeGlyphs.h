#pragma once
#include "app/desktop/GlyphSet.h"

// Every character beyond ASCII that the game's own sources use (captions, toasts, log lines),
// listed at build time.
const GlyphSet& CodeGlyphs();
