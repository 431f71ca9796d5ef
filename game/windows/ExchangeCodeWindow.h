#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/widgets/InputField.h"

namespace UI {

// The gift-code window, opened from the settings: the player types a code and redeems it. A code
// of the gift-code table grants its return power and gold once per save file; the result is a
// toast, and the window stays open. A redeemed code is saved at once with its rewards, the run's
// keys and the settings' keys in one transaction, so a restart never loses the rewards nor lets
// the code pay twice.
class ExchangeCodeWindow : public engine::Behaviour {
 public:
  static constexpr const char* LOGTag = "ExchangeCodeWindow";
  // The reward ids the window grants, with their names in the toast.
  static inline const engine::OrderedMap<int, std::string> ItemNameDictionary{{100, "回归之力"}, {101, "金币"}};

  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::InputField> inputField;

  // Empties the field and shows the window over its layer.
  void Open();
  // Redeems the field's text exactly as typed and toasts the result.
  void Process();
  // Grants the code's rewards, records it, saves and refreshes the status texts; yields the toast
  // text: "(" the reward parts "名称+数量" joined by "," ")", or "未知的兑换码" for a code the table
  // lacks (nothing changes then).
  std::string GiveCodeItem(const std::string& input);
  void Close();
};

}  // namespace UI
