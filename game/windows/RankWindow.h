#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "game/ui/LoadDataWindow.h"
#include "game/windows/RankCard.h"

class GameManager;
class SDKManager;

namespace UI {

// The leaderboard window (排行榜): asks the platform's cloud leaderboard, through the controller's
// platform component, for the 50 best players by achievement points and for the player's own
// place, and shows them as rank cards, the own one below the list. Every opening asks again,
// behind the busy overlay; cards beyond the rows delivered keep what they showed. A failed query
// is logged and toasted, the cards keep what they showed and the overlay is released.
class RankWindow : public engine::Behaviour {
 public:
  static constexpr const char* LOGTag = "RankWindow";
  static inline const std::string Failed = "排行榜读取失败,请稍后再试";
  static inline const std::string NoScore = "暂无成绩";
  // The place shown when the player has no score: past the last place, so the "not placed" picture.
  static constexpr int kNoPlace = 55;

  engine::Ref<engine::GameObject> rankList;
  engine::Ref<RankCard> meRank;
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<GameManager> gameManager;
  engine::Ref<LoadDataWindow> loadDataWindow;

  // Destroys every card under the list at once.
  void OnFirstFrame() override;
  // Shows the window and starts the query.
  void Open();
  void Close();
  engine::Routine InquireRank();

  // A row's name: its "nickname" when present (empty when that is no text), else its user name.
  static std::string NameOf(const nlohmann::json& user);
  // A row's value truncated toward zero, kept in the int range.
  static int PointsOf(double value);

 private:
  engine::Task<> Query();
  // The controller's platform component; an error naming what is missing.
  SDKManager& Platform() const;
};

}  // namespace UI
