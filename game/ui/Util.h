#pragma once

namespace Utils {

// A holder for small shared helpers; it has none yet.
class Util {};

}  // namespace Utils
