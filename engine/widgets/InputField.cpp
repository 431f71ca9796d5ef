/*
 * Stores the new text before reporting it; equal text reports nothing.
 */
#include "engine/widgets/InputField.h"

namespace engine {

void InputField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  if (onValueChanged) onValueChanged(text_);
}

}  // namespace engine
