#pragma once
#include <string>

#include <imgui.h>

#include "app/desktop/SceneFont.h"
#include "app/desktop/ViewFit.h"
#include "engine/core/Ref.h"
#include "engine/widgets/InputField.h"

// Lets the player type into one input field of the scene: the field that was pressed last. While a
// field has the focus an editable box lies over it (caret, selection, the system's text input);
// every change goes into the field at once. Enter, Escape or a press elsewhere ends the editing; so
// does the field becoming inactive, not interactable, or destroyed.
class FieldEditor {
 public:
  FieldEditor() = default;
  ~FieldEditor();
  FieldEditor(const FieldEditor&) = delete;
  FieldEditor& operator=(const FieldEditor&) = delete;

  // Null ends the editing.
  void Focus(engine::InputField* field);
  engine::InputField* Focused() const { return field_.Get(); }
  // Whether the player may type into the field now: enabled, interactable, active, and every
  // canvas group above it interactable.
  static bool Editable(const engine::InputField& field);

  // Inside an interface frame, after the scene was drawn.
  void Draw(const ViewFit& fit, const SceneFont& font);

 private:
  engine::Ref<engine::InputField> field_;
  std::string text_;
  bool focusNext_ = false;
  bool textInput_ = false;
  int generation_ = 0;  // a fresh box whenever the field's text changes from elsewhere
};
