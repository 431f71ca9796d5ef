#include "game/ui/Util.h"
