/*
 * Names Figure as the kind that the inherited CopyAs builds.
 */
#include "game/battle/Figure.h"

namespace Battle {

Figure Figure::Copy() const { return CopyAs<Figure>(); }

}  // namespace Battle
