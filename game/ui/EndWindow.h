#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "game/events/AdEvents.h"

class GameManager;

namespace UI {

class LoadDataWindow;

// The ending window: the ending's picture, title and text, the achievements gained in this run and
// this run's return power, which a reward video may double once. Its confirm closes the run and
// returns to the start menu. A standard window over a dimming layer.
class EndWindow : public engine::Behaviour {
 public:
  static constexpr const char* BackgroundFolder = "UI/End/Background/";
  static constexpr const char* TitleFolder = "UI/End/Title/";

  engine::Ref<engine::Image> title;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::TextLabel> desc;
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> goPower;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::GameObject> AchList;
  engine::Ref<engine::Button> recoverBtn;
  engine::Ref<LoadDataWindow> loadDataWindow;

  ~EndWindow() override;

  // Fills the window for an ending of the ending table; an id the table lacks leaves the pictures
  // and the text as they were.
  void Init(int endingId);
  // Fills the window with a text and the name of its two pictures.
  void Init(const std::string& description, const std::string& icon);
  void SetGoPower();
  // The doubling button: waits for the reward video's end and asks for the video.
  void OpenGetDoubleGoPowerAD();
  // The doubling's reward: once per opening, and only for a verified video.
  void GetDoubleGoPower(const Event::Ad::AdPlayEndEvent& payload);
  // The confirm: closes the run behind the busy overlay and returns to the start menu.
  engine::Routine Enter();

  void Open();
  void Close();

  bool DoubleUsed() const { return _doubleGoPower; }

 private:
  // What every filling begins with: the doubling re-armed, this run's achievements, the power.
  void Refill();
  void ShowPictures(const std::string& name, const std::string& text);
  engine::Task<> EnterSteps();

  bool _doubleGoPower = false;
};

}  // namespace UI
