// The abyss's story actions, as layer templates may use them, and the lookups of what their
// fields name: enemies with rows, layers 1 to 9, qualities with loot items or equipment.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/fsm/ActionRegistry.h"
#include "game/abyss/Abyss.h"
#include "game/data/JsReader.h"
#include "game/story/Abyss/中继事件.h"
#include "game/story/Abyss/关闭底部所有按钮状态.h"
#include "game/story/Abyss/关闭最后一个对话框的所有按钮.h"
#include "game/story/Abyss/减少回归之力.h"
#include "game/story/Abyss/减少金币.h"
#include "game/story/Abyss/增加回归之力.h"
#include "game/story/Abyss/增加金币.h"
#include "game/story/Abyss/报告层数.h"
#include "game/story/Abyss/报告开始战斗.h"
#include "game/story/Abyss/报告深度.h"
#include "game/story/Abyss/指定品质随机给予物品到深渊背包.h"
#include "game/story/Abyss/指定品质随机给予装备到深渊背包.h"
#include "game/story/Abyss/显示新的对话框.h"
#include "game/story/Abyss/更新最大层数.h"
#include "game/story/Abyss/流程图结束.h"
#include "game/story/Abyss/给予物品到深渊背包.h"
#include "game/story/Abyss/继续探索.h"
#include "game/story/Abyss/设置底部所有按钮状态.h"
#include "game/story/Abyss/随机事件.h"
#include "game/story/StoryRegistry.h"

namespace {

using engine::fsm::Finishes;
using engine::fsm::FieldsOf;
using engine::fsm::Host;
using engine::fsm::Sends;
namespace A = Fsm::Abyss;

// 数值 of the money and return-power actions.
template <class T>
void Amount(engine::fsm::ActionRegistry& r, const char* name) {
  r.Add<T>(name, Host::Abyss, Sends::Nothing, Finishes::Never).Int("数值", &T::数值);
}

}  // namespace

void StoryRegistry::AddAbyssActions(engine::fsm::ActionRegistry& r) {

  r.Add<A::显示新的对话框>("Fsm.Abyss.显示新的对话框", Host::Abyss, Sends::Later, Finishes::Never)
      .Records<A::对话按钮组>("选项", &A::显示新的对话框::选项, [](FieldsOf<A::对话按钮组>& b) {
        b.Text("按钮文本", &A::对话按钮组::按钮文本, "").Event("触发事件", &A::对话按钮组::触发事件);
      });
  r.Add<A::设置底部所有按钮状态>("Fsm.Abyss.设置底部所有按钮状态", Host::Abyss, Sends::Later, Finishes::Never)
      .Member("是否显示", &A::设置底部所有按钮状态::是否显示, "EnumGroup.AbyssBottom")
      .Event("继续探索事件", &A::设置底部所有按钮状态::继续探索事件)
      .Event("探索周围事件", &A::设置底部所有按钮状态::探索周围事件);
  r.Add<A::关闭底部所有按钮状态>("Fsm.Abyss.关闭底部所有按钮状态", Host::Abyss, Sends::Nothing, Finishes::Never);
  r.Add<A::关闭最后一个对话框的所有按钮>("Fsm.Abyss.关闭最后一个对话框的所有按钮", Host::Abyss, Sends::Nothing,
                                       Finishes::Never);
  r.Add<A::继续探索>("Fsm.Abyss.继续探索", Host::Abyss, Sends::Later, Finishes::Never)
      .Event("继续的事件", &A::继续探索::继续的事件);

  r.Add<A::给予物品到深渊背包>("Fsm.Abyss.给予物品到深渊背包", Host::Abyss, Sends::Nothing, Finishes::Never)
      .Records<A::指定物品>("物品组", &A::给予物品到深渊背包::物品组, [](FieldsOf<A::指定物品>& b) {
        b.Int("物品id", &A::指定物品::物品id).Ids("item").Int("物品数量", &A::指定物品::物品数量);
      });
  r.Add<A::指定品质随机给予物品到深渊背包>("Fsm.Abyss.指定品质随机给予物品到深渊背包", Host::Abyss, Sends::Nothing,
                                           Finishes::Never)
      .Records<A::随机物品>("随机物品组", &A::指定品质随机给予物品到深渊背包::随机物品组, [](FieldsOf<A::随机物品>& b) {
        b.Int("物品品质", &A::随机物品::物品品质).Ids("item quality").Int("物品数量", &A::随机物品::物品数量);
      });
  r.Add<A::指定品质随机给予装备到深渊背包>("Fsm.Abyss.指定品质随机给予装备到深渊背包", Host::Abyss, Sends::Nothing,
                                           Finishes::Never)
      .Int("装备id", &A::指定品质随机给予装备到深渊背包::装备id)
      .Ids("equipment quality");

  Amount<A::增加金币>(r, "Fsm.Abyss.增加金币");
  Amount<A::减少金币>(r, "Fsm.Abyss.减少金币");
  Amount<A::增加回归之力>(r, "Fsm.Abyss.增加回归之力");
  Amount<A::减少回归之力>(r, "Fsm.Abyss.减少回归之力");

  // The town's branches, on the abyss's own action.
  using Branches = std::optional<std::vector<Fsm::Town::随机事件组>>;
  r.Add<A::随机事件>("Fsm.Abyss.随机事件", Host::Abyss, Sends::AtOnce, Finishes::Never)
      .Records<Fsm::Town::随机事件组>(
          "事件组", static_cast<Branches A::随机事件::*>(&A::随机事件::事件组),
          [](FieldsOf<Fsm::Town::随机事件组>& b) {
            b.Float("触发概率", &Fsm::Town::随机事件组::触发概率).Event("触发事件", &Fsm::Town::随机事件组::触发事件);
          })
      .Event("未随机到的事件", static_cast<std::string A::随机事件::*>(&A::随机事件::未随机到的事件));

  r.Add<A::报告层数>("Fsm.Abyss.报告层数", Host::Abyss, Sends::Nothing, Finishes::Never)
      .Int("层数", &A::报告层数::层数)
      .Ids("layer");
  r.Add<A::报告深度>("Fsm.Abyss.报告深度", Host::Abyss, Sends::Nothing, Finishes::Never).Int("深度", &A::报告深度::深度);
  r.Add<A::更新最大层数>("Fsm.Abyss.更新最大层数", Host::Abyss, Sends::Nothing, Finishes::Never)
      .Int("层数", &A::更新最大层数::层数)
      .Ids("layer");

  r.Add<A::报告开始战斗>("Fsm.Abyss.报告开始战斗", Host::Abyss, Sends::Later, Finishes::Never)
      .Members("怪物", &A::报告开始战斗::怪物, "EnumGroup.Enemy")
      .Ids("enemy")
      .Event("战斗胜利", &A::报告开始战斗::战斗胜利)
      .Event("战斗失败", &A::报告开始战斗::战斗失败);
  r.Add<A::中继事件>("Fsm.Abyss.中继事件", Host::Abyss, Sends::AtOnce, Finishes::Never)
      .Event("事件", static_cast<std::string A::中继事件::*>(&A::中继事件::事件));
  r.Add<A::流程图结束>("Fsm.Abyss.流程图结束", Host::Abyss, Sends::Nothing, Finishes::Never);
}
