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
#include "game/story/Abyss/减少好感度.h"
#include "game/story/Abyss/减少属性.h"
#include "game/story/Abyss/减少金币.h"
#include "game/story/Abyss/判断天赋.h"
#include "game/story/Abyss/判断好感度.h"
#include "game/story/Abyss/判断属性.h"
#include "game/story/Abyss/判断成就.h"
#include "game/story/Abyss/判断某人是否在队伍中.h"
#include "game/story/Abyss/判断物品在深渊背包里的数量.h"
#include "game/story/Abyss/判断物品在玩家背包里的数量.h"
#include "game/story/Abyss/剧情标记判断.h"
#include "game/story/Abyss/剧情标记是否存在.h"
#include "game/story/Abyss/剧情标记自减.h"
#include "game/story/Abyss/剧情标记自增.h"
#include "game/story/Abyss/剧情标记设置.h"
#include "game/story/Abyss/增加回归之力.h"
#include "game/story/Abyss/增加好感度.h"
#include "game/story/Abyss/增加属性.h"
#include "game/story/Abyss/增加金币.h"
#include "game/story/Abyss/报告层数.h"
#include "game/story/Abyss/报告开始战斗.h"
#include "game/story/Abyss/报告深度.h"
#include "game/story/Abyss/指定品质随机给予物品到深渊背包.h"
#include "game/story/Abyss/指定品质随机给予装备到深渊背包.h"
#include "game/story/Abyss/指定类型的所有人去除Buff.h"
#include "game/story/Abyss/指定类型的所有人增加Buff.h"
#include "game/story/Abyss/指定类型的随机一人增加Buff.h"
#include "game/story/Abyss/显示新的对话框.h"
#include "game/story/Abyss/显示特殊事件对话框.h"
#include "game/story/Abyss/更新最大层数.h"
#include "game/story/Abyss/流程图结束.h"
#include "game/story/Abyss/结局.h"
#include "game/story/Abyss/结算.h"
#include "game/story/Abyss/给予物品到深渊背包.h"
#include "game/story/Abyss/给予物品到玩家背包.h"
#include "game/story/Abyss/给予装备到深渊背包.h"
#include "game/story/Abyss/给予装备到玩家背包.h"
#include "game/story/Abyss/继续探索.h"
#include "game/story/Abyss/获取成就.h"
#include "game/story/Abyss/设置底部所有按钮状态.h"
#include "game/story/Abyss/队伍人数是否大于一.h"
#include "game/story/Abyss/随机事件.h"
#include "game/story/StoryFields.h"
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
  // The field name is shared by the four callers, so a class used with this helper must have a
  // member 数值.
  r.Add<T>(name, Host::Abyss, Sends::Nothing, Finishes::Never).Int("数值", &T::数值);
}

// The buff and the group of the buff actions.
template <class T>
void Buff(engine::fsm::ActionRegistry& r, const char* name) {
  // The qualified &T::Buff picks the member, not this template of the same name. The casts give a
  // pointer to a member of T even when the field is declared in a base class. Ids("buff") carries
  // no field name, so it has to stay directly behind the Buff field and ahead of 类别.
  r.Add<T>(name, Host::Abyss, Sends::Nothing, Finishes::Never)
      .Member("Buff", static_cast<std::int32_t T::*>(&T::Buff), "EnumGroup.Buff")
      .Ids("buff")
      .Member("类别", static_cast<std::int32_t T::*>(&T::类别), "EnumGroup.BuffObject");
}

// A mark action's name field.
template <class T>
engine::fsm::FieldsOf<T>& MarkName(engine::fsm::FieldsOf<T>& f) {
  // Returns the builder it was given, so a caller can go on chaining further fields. It takes a
  // non-const reference, which is why callers keep the result of Add in a named variable first.
  return f.Text("标记名", static_cast<std::string T::*>(&T::标记名));
}

}  // namespace

// Registers each action for Host::Abyss under the prefix "Fsm.Abyss.", which keeps it apart from a
// town action with the same class name. The Sends and Finishes values describe how the class
// behaves on entry, so they must be changed together with its code. Field names are the strings
// templates use; renaming a C++ member does not rename them.
void StoryRegistry::AddAbyssActions(engine::fsm::ActionRegistry& r) {

  // The lambda describes one element of 选项, not the action itself.
  r.Add<A::显示新的对话框>("Fsm.Abyss.显示新的对话框", Host::Abyss, Sends::Later, Finishes::Never)
      .Records<A::对话按钮组>("选项", &A::显示新的对话框::选项, [](FieldsOf<A::对话按钮组>& b) {
        b.Text("按钮文本", &A::对话按钮组::按钮文本, "").Event("触发事件", &A::对话按钮组::触发事件);
      });
  // 是否显示 is registered as a member of EnumGroup.AbyssBottom, not as a yes or no value. The two
  // events are sent later, not on entry.
  r.Add<A::设置底部所有按钮状态>("Fsm.Abyss.设置底部所有按钮状态", Host::Abyss, Sends::Later, Finishes::Never)
      .Member("是否显示", &A::设置底部所有按钮状态::是否显示, "EnumGroup.AbyssBottom")
      .Event("继续探索事件", &A::设置底部所有按钮状态::继续探索事件)
      .Event("探索周围事件", &A::设置底部所有按钮状态::探索周围事件);
  // Without a field chain, a template can place this action but has nothing to set on it.
  r.Add<A::关闭底部所有按钮状态>("Fsm.Abyss.关闭底部所有按钮状态", Host::Abyss, Sends::Nothing, Finishes::Never);
  r.Add<A::关闭最后一个对话框的所有按钮>("Fsm.Abyss.关闭最后一个对话框的所有按钮", Host::Abyss, Sends::Nothing,
                                       Finishes::Never);
  r.Add<A::继续探索>("Fsm.Abyss.继续探索", Host::Abyss, Sends::Later, Finishes::Never)
      .Event("继续的事件", &A::继续探索::继续的事件);

  // Gives a list: each element pairs an item id with a quantity. Only the id goes through a
  // lookup; the quantity is a plain number.
  r.Add<A::给予物品到深渊背包>("Fsm.Abyss.给予物品到深渊背包", Host::Abyss, Sends::Nothing, Finishes::Never)
      .Records<A::指定物品>("物品组", &A::给予物品到深渊背包::物品组, [](FieldsOf<A::指定物品>& b) {
        b.Int("物品id", &A::指定物品::物品id).Ids("item").Int("物品数量", &A::指定物品::物品数量);
      });
  // Here an element names a quality instead of an item, so the lookup asks for a quality with a
  // pool that is not empty, not for an item row.
  r.Add<A::指定品质随机给予物品到深渊背包>("Fsm.Abyss.指定品质随机给予物品到深渊背包", Host::Abyss, Sends::Nothing,
                                           Finishes::Never)
      .Records<A::随机物品>("随机物品组", &A::指定品质随机给予物品到深渊背包::随机物品组, [](FieldsOf<A::随机物品>& b) {
        b.Int("物品品质", &A::随机物品::物品品质).Ids("item quality").Int("物品数量", &A::随机物品::物品数量);
      });
  // 装备id holds a quality here, as its lookup shows. A value of 3 passes when the third pool,
  // pools[2], has equipment, whether or not there is equipment numbered 3.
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
  // The elements are the town's 随机事件组, so a field added to that struct has to be registered in
  // both places. The cast must spell the member's exact type; the optional in Branches keeps an
  // absent list distinct from an empty one.
  r.Add<A::随机事件>("Fsm.Abyss.随机事件", Host::Abyss, Sends::AtOnce, Finishes::Never)
      .Records<Fsm::Town::随机事件组>(
          "事件组", static_cast<Branches A::随机事件::*>(&A::随机事件::事件组),
          [](FieldsOf<Fsm::Town::随机事件组>& b) {
            b.Float("触发概率", &Fsm::Town::随机事件组::触发概率).Event("触发事件", &Fsm::Town::随机事件组::触发事件);
          })
      .Event("未随机到的事件", static_cast<std::string A::随机事件::*>(&A::随机事件::未随机到的事件));

  // 层数 must be a layer from 1 to LastLayer, here and in 更新最大层数, while 深度 between them has no
  // lookup and takes other numbers too.
  r.Add<A::报告层数>("Fsm.Abyss.报告层数", Host::Abyss, Sends::Nothing, Finishes::Never)
      .Int("层数", &A::报告层数::层数)
      .Ids("layer");
  r.Add<A::报告深度>("Fsm.Abyss.报告深度", Host::Abyss, Sends::Nothing, Finishes::Never).Int("深度", &A::报告深度::深度);
  r.Add<A::更新最大层数>("Fsm.Abyss.更新最大层数", Host::Abyss, Sends::Nothing, Finishes::Never)
      .Int("层数", &A::更新最大层数::层数)
      .Ids("layer");

  // 怪物 is a list, hence Members instead of Member. Being in EnumGroup.Enemy is not enough: the
  // "enemy" lookup also wants a row in RoleEnemyList.
  r.Add<A::报告开始战斗>("Fsm.Abyss.报告开始战斗", Host::Abyss, Sends::Later, Finishes::Never)
      .Members("怪物", &A::报告开始战斗::怪物, "EnumGroup.Enemy")
      .Ids("enemy")
      .Event("战斗胜利", &A::报告开始战斗::战斗胜利)
      .Event("战斗失败", &A::报告开始战斗::战斗失败);
  // The cast makes this a pointer to a member of A::中继事件, also where 事件 is inherited.
  r.Add<A::中继事件>("Fsm.Abyss.中继事件", Host::Abyss, Sends::AtOnce, Finishes::Never)
      .Event("事件", static_cast<std::string A::中继事件::*>(&A::中继事件::事件));
  r.Add<A::流程图结束>("Fsm.Abyss.流程图结束", Host::Abyss, Sends::Nothing, Finishes::Never);

  // Uses the same element type as 显示新的对话框, described a second time; keep both descriptions in step
  // when 对话按钮组 changes.
  r.Add<A::显示特殊事件对话框>("Fsm.Abyss.显示特殊事件对话框", Host::Abyss, Sends::Later, Finishes::Never)
      .Records<A::对话按钮组>("选项", &A::显示特殊事件对话框::选项, [](FieldsOf<A::对话按钮组>& b) {
        b.Text("按钮文本", &A::对话按钮组::按钮文本, "").Event("触发事件", &A::对话按钮组::触发事件);
      });

  // The player's backpack takes one item per action, with id and quantity on the action itself,
  // unlike the list used for the abyss backpack.
  r.Add<A::给予物品到玩家背包>("Fsm.Abyss.给予物品到玩家背包", Host::Abyss, Sends::Nothing, Finishes::Never)
      .Int("物品id", static_cast<int A::给予物品到玩家背包::*>(&A::给予物品到玩家背包::物品id))
      .Ids("item")
      .Int("物品数量", static_cast<int A::给予物品到玩家背包::*>(&A::给予物品到玩家背包::物品数量));
  r.Add<A::给予装备到玩家背包>("Fsm.Abyss.给予装备到玩家背包", Host::Abyss, Sends::Nothing, Finishes::Never)
      .Int("装备id", static_cast<int A::给予装备到玩家背包::*>(&A::给予装备到玩家背包::装备id))
      .Ids("equipment");
  r.Add<A::给予装备到深渊背包>("Fsm.Abyss.给予装备到深渊背包", Host::Abyss, Sends::Nothing, Finishes::Never)
      .Int("装备id", static_cast<int A::给予装备到深渊背包::*>(&A::给予装备到深渊背包::装备id))
      .Ids("equipment");

  // The type arguments go in the order raise, lower, compare, as in the town's call. The prefix
  // and host are passed in because both sides share this helper.
  StoryFields::AttrActions<A::增加属性, A::减少属性, A::判断属性>(r, "Fsm.Abyss.", Host::Abyss);

  // Registered as Sometimes, where the town's 获取成就 is Never, so a template cannot count on a
  // finish from it.
  r.Add<A::获取成就>("Fsm.Abyss.获取成就", Host::Abyss, Sends::Nothing, Finishes::Sometimes)
      .Int("成就id", static_cast<int A::获取成就::*>(&A::获取成就::成就id))
      .Ids("achievement");
  r.Add<A::判断成就>("Fsm.Abyss.判断成就", Host::Abyss, Sends::AtOnce, Finishes::Never)
      .Int("成就id", static_cast<int A::判断成就::*>(&A::判断成就::成就id))
      .Ids("achievement")
      .Event("已获取成就执行", static_cast<std::string A::判断成就::*>(&A::判断成就::已获取成就执行))
      .Event("未获取成就执行", static_cast<std::string A::判断成就::*>(&A::判断成就::未获取成就执行));
  // The builder is kept in a variable so that CompareAction::Fields can add the shared comparison
  // fields after the item id. The check on the abyss backpack below is put together the same way.
  auto carried = r.Add<A::判断物品在玩家背包里的数量>("Fsm.Abyss.判断物品在玩家背包里的数量", Host::Abyss,
                                                    Sends::AtOnce, Finishes::Never);
  carried.Int("物品id", static_cast<int A::判断物品在玩家背包里的数量::*>(&A::判断物品在玩家背包里的数量::物品id))
      .Ids("item");
  CompareAction::Fields(carried);
  auto bagged = r.Add<A::判断物品在深渊背包里的数量>("Fsm.Abyss.判断物品在深渊背包里的数量", Host::Abyss,
                                                   Sends::AtOnce, Finishes::Never);
  bagged.Int("物品id", static_cast<int A::判断物品在深渊背包里的数量::*>(&A::判断物品在深渊背包里的数量::物品id))
      .Ids("item");
  CompareAction::Fields(bagged);
  // 成就id holds a talent number here and is looked up among the talents, not the achievements.
  r.Add<A::判断天赋>("Fsm.Abyss.判断天赋", Host::Abyss, Sends::AtOnce, Finishes::Never)
      .Int("成就id", static_cast<int A::判断天赋::*>(&A::判断天赋::成就id))
      .Ids("talent")
      .Event("已有天赋执行", static_cast<std::string A::判断天赋::*>(&A::判断天赋::已有天赋执行))
      .Event("未有天赋执行", static_cast<std::string A::判断天赋::*>(&A::判断天赋::未有天赋执行));

  // Same order as for the attributes: raise, lower, compare.
  StoryFields::FavourActions<A::增加好感度, A::减少好感度, A::判断好感度>(r, "Fsm.Abyss.", Host::Abyss);

  // 层数 is a plain number here, without the "layer" lookup.
  r.Add<A::结算>("Fsm.Abyss.结算", Host::Abyss, Sends::Nothing, Finishes::Never)
      .Text("显示文本", &A::结算::显示文本)
      .Int("层数", &A::结算::层数);
  r.Add<A::结局>("Fsm.Abyss.结局", Host::Abyss, Sends::Nothing, Finishes::Never).Int("结局id", &A::结局::结局id).Ids("ending");

  // The three actions that change a mark are registered as always finishing and send nothing; the
  // two that test a mark leave through their events instead. MarkName returns the builder, so 标记数
  // can follow in the same chain.
  auto set = r.Add<A::剧情标记设置>("Fsm.Abyss.剧情标记设置", Host::Abyss, Sends::Nothing, Finishes::Always);
  MarkName(set).Int("标记数", &A::剧情标记设置::标记数);
  // Only the mark's name can be set; the template gives no step size.
  auto up = r.Add<A::剧情标记自增>("Fsm.Abyss.剧情标记自增", Host::Abyss, Sends::Nothing, Finishes::Always);
  MarkName(up);
  auto down = r.Add<A::剧情标记自减>("Fsm.Abyss.剧情标记自减", Host::Abyss, Sends::Nothing, Finishes::Always);
  MarkName(down);
  // It finishes only after its send has left the state.
  auto has = r.Add<A::剧情标记是否存在>("Fsm.Abyss.剧情标记是否存在", Host::Abyss, Sends::AtOnce, Finishes::Never);
  MarkName(has);
  BranchAction::Events(has);
  // Adds the mark's name first, then the same comparison fields as the item counts use.
  auto mark = r.Add<A::剧情标记判断>("Fsm.Abyss.剧情标记判断", Host::Abyss, Sends::AtOnce, Finishes::Never);
  MarkName(mark);
  CompareAction::Fields(mark);

  // The three buff actions differ only in their class, so they share the field layout of the
  // helper above.
  Buff<A::指定类型的所有人增加Buff>(r, "Fsm.Abyss.指定类型的所有人增加Buff");
  Buff<A::指定类型的随机一人增加Buff>(r, "Fsm.Abyss.指定类型的随机一人增加Buff");
  Buff<A::指定类型的所有人去除Buff>(r, "Fsm.Abyss.指定类型的所有人去除Buff");
  // The two outcome events are the action's own members, so they are listed here instead of
  // through BranchAction::Events.
  r.Add<A::队伍人数是否大于一>("Fsm.Abyss.队伍人数是否大于一", Host::Abyss, Sends::AtOnce, Finishes::Never)
      .Event("条件成立", &A::队伍人数是否大于一::条件成立)
      .Event("条件不成立", &A::队伍人数是否大于一::条件不成立);
  // Uses "role", not "speaker", so the exception that lets 旁白 pass without a row does not apply
  // here.
  r.Add<A::判断某人是否在队伍中>("Fsm.Abyss.判断某人是否在队伍中", Host::Abyss, Sends::AtOnce, Finishes::Never)
      .Member("人物", &A::判断某人是否在队伍中::人物, StoryFields::Character)
      .Ids("role")
      .Event("条件成立", &A::判断某人是否在队伍中::条件成立)
      .Event("条件不成立", &A::判断某人是否在队伍中::条件不成立);
}
