#include "game/windows/Office.h"

namespace UI {

void Office::Init() {}

void Office::Open() {}

void Office::Close() {}

}  // namespace UI
