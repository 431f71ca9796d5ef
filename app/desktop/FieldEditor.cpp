/*
 * Keeps one input field in focus and lays an ImGui text box over it while it may be typed into.
 * Focus takes the field's text into text_ and switches SDL's text input; Draw then runs once a
 * frame, tests the field again and drops it when it is no longer editable. Typing flows from the
 * box through text_ into the field, while a text changed elsewhere flows back and forces a fresh
 * box.
 */
#include "app/desktop/FieldEditor.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <imgui_stdlib.h>

#include "app/desktop/SceneRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/CanvasGroup.h"

FieldEditor::~FieldEditor() {
  if (textInput_) SDL_StopTextInput();
}

// The walk starts at the field's own object, so a canvas group beside the field blocks it just as
// one on a parent does.
bool FieldEditor::Editable(const engine::InputField& field) {
  if (!field.interactable || !field.enabled || !field.Owner().ActiveInHierarchy()) return false;
  for (const engine::GameObject* o = &field.Owner(); o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* g = dynamic_cast<const engine::CanvasGroup*>(c.get()); g && !g->interactable) return false;
  return true;
}

void FieldEditor::Focus(engine::InputField* field) {
  if (field && !Editable(*field)) field = nullptr;
  const bool typing = field != nullptr;
  // Focusing the same field again changes nothing, so a second press on it keeps the text and the
  // caret.
  if (field == field_.Get() && typing == textInput_) return;
  field_.Reset(field);
  if (field) {
    text_ = field->Text();
    // ImGui keeps its own copy of the text of an active box; a new id makes it start from text_
    // instead.
    ++generation_;
    focusNext_ = true;
  }
  // The system's text input (and its input method) is on exactly while a field has the focus.
  if (typing != textInput_) {
    textInput_ = typing;
    if (typing) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
}

void FieldEditor::Draw(const ViewFit& fit, const SceneFont& font) {
  engine::InputField* field = field_.Get();
  if (!field || !Editable(*field)) {
    Focus(nullptr);
    return;
  }
  // SetText below leaves both texts equal, so a difference means the field was changed elsewhere
  // or stored something other than what was typed.
  if (field->Text() != text_) {
    text_ = field->Text();
    ++generation_;
    focusNext_ = true;
  }

  const engine::Rect reference = field->Owner().WorldRect();
  const engine::Rect r = fit.ToWindow(reference);
  const float size = font.SizeForEm(SceneRenderer::FieldFontSize(reference) * fit.Scale());
  SDL_Rect area{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
  SDL_SetTextInputRect(&area);

  ImGui::SetNextWindowPos(ImVec2(r.x, r.y));
  ImGui::SetNextWindowSize(ImVec2(r.w, r.h));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  // The vertical padding centres the line: a box 60 high with text of 30 gets 15 above and below.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(12 * fit.Scale(), std::max(0.f, (r.h - size) / 2)));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, SceneRenderer::ToColor({1, 1, 1, 0.96f}));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, SceneRenderer::ToColor({1, 1, 1, 1}));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, SceneRenderer::ToColor({1, 1, 1, 1}));
  ImGui::PushStyleColor(ImGuiCol_Text, SceneRenderer::ToColor({0.1f, 0.1f, 0.1f, 1}));
  ImGui::PushStyleColor(ImGuiCol_TextSelectedBg, SceneRenderer::ToColor({0.95f, 0.72f, 0.26f, 0.5f}));
  ImGui::Begin("##field", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoNav);
  ImGui::SetWindowFontScale(size / font.Font()->FontSize);
  ImGui::SetNextItemWidth(r.w);
  if (focusNext_) {
    ImGui::SetKeyboardFocusHere();
    focusNext_ = false;
  }
  ImGui::PushID(generation_);
  const bool changed = ImGui::InputText("##text", &text_);
  // Asks about the last item, so it has to follow InputText directly.
  const bool finished = ImGui::IsItemDeactivated();
  ImGui::PopID();
  ImGui::End();
  ImGui::PopStyleColor(5);
  ImGui::PopStyleVar(3);

  // Listeners may do anything, even destroy the field: the editor holds it by a checked reference.
  if (changed) field->SetText(text_);
  // Comes after SetText, so a change made in the frame that ends the editing still reaches the
  // field.
  if (finished) Focus(nullptr);
}
