/*
 * Ties the screen's template library to the story registry at construction.
 */
#include "game/abyss/AbyssStoryLibrary.h"

#include "game/story/StoryRegistry.h"

namespace UI {

AbyssStoryLibrary::AbyssStoryLibrary() : library_(StoryRegistry::Process()) {}

}  // namespace UI
