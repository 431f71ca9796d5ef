// The town's, the universal and the ending story actions, as templates may use them.
#include <functional>

#include "engine/fsm/ActionRegistry.h"
#include "game/story/End/显示结局.h"
#include "game/story/StoryFields.h"
#include "game/story/StoryRegistry.h"
#include "game/story/Town/中继事件.h"
#include "game/story/Town/关闭对话窗口.h"
#include "game/story/Town/减少好感度.h"
#include "game/story/Town/减少属性.h"
#include "game/story/Town/判断天赋.h"
#include "game/story/Town/判断好感度.h"
#include "game/story/Town/判断属性.h"
#include "game/story/Town/判断成就.h"
#include "game/story/Town/判断物品数量.h"
#include "game/story/Town/剧情标记判断.h"
#include "game/story/Town/剧情标记是否存在.h"
#include "game/story/Town/剧情标记自减.h"
#include "game/story/Town/剧情标记自增.h"
#include "game/story/Town/剧情标记设置.h"
#include "game/story/Town/增加好感度.h"
#include "game/story/Town/增加属性.h"
#include "game/story/Town/收回物品.h"
#include "game/story/Town/流程图结束.h"
#include "game/story/Town/特殊窗口.h"
#include "game/story/Town/结局.h"
#include "game/story/Town/给予物品.h"
#include "game/story/Town/给予装备.h"
#include "game/story/Town/获取成就.h"
#include "game/story/Town/设置对话框标题.h"
#include "game/story/Town/设置对话者.h"
#include "game/story/Town/设置显示文本.h"
#include "game/story/Town/随机事件.h"
#include "game/story/Universal/判断天数.h"
#include "game/story/Universal/判断轮回数.h"

namespace {

using engine::fsm::Finishes;
using engine::fsm::FieldsOf;
using engine::fsm::Host;
using engine::fsm::Sends;
namespace T = Fsm::Town;

}  // namespace

// Registers the universal checks, the town's actions and the ending display. Sends and Finishes
// have to agree with each class's OnEnter: 关闭对话窗口 calls Finish and is Always, while 中继事件 sends its
// event and is AtOnce and Never. Change the two together.
void StoryRegistry::AddTownActions(engine::fsm::ActionRegistry& r) {
  // Host::Any lets one registration of each universal check serve town and abyss alike.
  auto days = r.Add<Fsm::Universal::判断天数>("Fsm.Universal.判断天数", Host::Any, Sends::AtOnce, Finishes::Never);
  CompareAction::Fields(days);
  auto runs = r.Add<Fsm::Universal::判断轮回数>("Fsm.Universal.判断轮回数", Host::Any, Sends::AtOnce, Finishes::Never);
  CompareAction::Fields(runs);

  r.Add<T::设置对话框标题>("Fsm.Town.设置对话框标题", Host::Town, Sends::Nothing, Finishes::Always);
  // A town option also carries an energy cost, which the abyss's options do not register. The
  // chosen option's event comes later, so entering the state sends nothing yet.
  r.Add<T::设置显示文本>("Fsm.Town.设置显示文本", Host::Town, Sends::Later, Finishes::Never)
      .Records<T::对话按钮组>("选项", &T::设置显示文本::选项, [](FieldsOf<T::对话按钮组>& b) {
        b.Int("消耗的体力", &T::对话按钮组::消耗的体力, 0)
            .Text("按钮文本", &T::对话按钮组::按钮文本, "")
            .Event("触发事件", &T::对话按钮组::触发事件);
      });
  // The "speaker" lookup is used so that 旁白, which needs no role row, can be chosen too.
  r.Add<T::设置对话者>("Fsm.Town.设置对话者", Host::Town, Sends::Nothing, Finishes::Never)
      .Member("对话者", &T::设置对话者::对话者, "EnumGroup.TownCharacter")
      .Ids("speaker");
  r.Add<T::关闭对话窗口>("Fsm.Town.关闭对话窗口", Host::Town, Sends::Nothing, Finishes::Always);

  // Only the id is looked up; the quantity is a plain number.
  r.Add<T::给予物品>("Fsm.Town.给予物品", Host::Town, Sends::Nothing, Finishes::Never)
      .Int("物品id", &T::给予物品::物品id)
      .Ids("item")
      .Int("物品数量", &T::给予物品::物品数量);
  // Taking an item back has two outcomes, so unlike 给予物品 it gets the branch events, added once its
  // own fields are in place.
  auto take = r.Add<T::收回物品>("Fsm.Town.收回物品", Host::Town, Sends::AtOnce, Finishes::Never);
  take.Int("物品id", &T::收回物品::物品id).Ids("item").Int("物品数量", &T::收回物品::物品数量);
  BranchAction::Events(take);
  r.Add<T::给予装备>("Fsm.Town.给予装备", Host::Town, Sends::Nothing, Finishes::Never)
      .Int("装备id", &T::给予装备::装备id)
      .Ids("equipment");

  // Type arguments in the order raise, lower, compare; the abyss makes the same call with its own
  // classes, prefix and host.
  StoryFields::AttrActions<T::增加属性, T::减少属性, T::判断属性>(r, "Fsm.Town.", Host::Town);

  // Each element of 事件组 pairs a probability with its event, and 未随机到的事件 covers the case where none
  // is drawn. The abyss registers the same element type, so keep both in step.
  r.Add<T::随机事件>("Fsm.Town.随机事件", Host::Town, Sends::AtOnce, Finishes::Never)
      .Records<T::随机事件组>("事件组", &T::随机事件::事件组,
                             [](FieldsOf<T::随机事件组>& b) {
                               b.Float("触发概率", &T::随机事件组::触发概率).Event("触发事件", &T::随机事件组::触发事件);
                             })
      .Event("未随机到的事件", &T::随机事件::未随机到的事件);

  // Registered as never finishing, so a state cannot rely on this action to move on.
  r.Add<T::获取成就>("Fsm.Town.获取成就", Host::Town, Sends::Nothing, Finishes::Never)
      .Int("成就id", &T::获取成就::成就id)
      .Ids("achievement");
  // It finishes only after its send has left the state.
  r.Add<T::判断成就>("Fsm.Town.判断成就", Host::Town, Sends::AtOnce, Finishes::Never)
      .Int("成就id", &T::判断成就::成就id)
      .Ids("achievement")
      .Event("已获取成就执行", &T::判断成就::已获取成就执行)
      .Event("未获取成就执行", &T::判断成就::未获取成就执行);
  // Ids has to follow 物品id directly, before CompareAction::Fields adds further fields to the same
  // builder.
  auto count = r.Add<T::判断物品数量>("Fsm.Town.判断物品数量", Host::Town, Sends::AtOnce, Finishes::Never);
  count.Int("物品id", &T::判断物品数量::物品id).Ids("item");
  CompareAction::Fields(count);
  // 成就id holds a talent number: OnEnter passes it to GetTalent, so the lookup is "talent".
  r.Add<T::判断天赋>("Fsm.Town.判断天赋", Host::Town, Sends::AtOnce, Finishes::Never)
      .Int("成就id", &T::判断天赋::成就id)
      .Ids("talent")
      .Event("已有天赋执行", &T::判断天赋::已有天赋执行)
      .Event("未有天赋执行", &T::判断天赋::未有天赋执行);

  // The order is again raise, lower, compare.
  StoryFields::FavourActions<T::增加好感度, T::减少好感度, T::判断好感度>(r, "Fsm.Town.", Host::Town);
  r.Add<T::结局>("Fsm.Town.结局", Host::Town, Sends::Nothing, Finishes::Never).Int("结局id", &T::结局::结局id).Ids("ending");

  // Setting, raising and lowering a mark all end in Finish, hence Always and no events.
  r.Add<T::剧情标记设置>("Fsm.Town.剧情标记设置", Host::Town, Sends::Nothing, Finishes::Always)
      .Text("标记名", &T::剧情标记设置::标记名)
      .Int("标记数", &T::剧情标记设置::标记数);
  r.Add<T::剧情标记自增>("Fsm.Town.剧情标记自增", Host::Town, Sends::Nothing, Finishes::Always)
      .Text("标记名", &T::剧情标记自增::标记名);
  r.Add<T::剧情标记自减>("Fsm.Town.剧情标记自减", Host::Town, Sends::Nothing, Finishes::Always)
      .Text("标记名", &T::剧情标记自减::标记名);
  // Both mark tests leave the state through an event. This one needs only the two branch events,
  // the next one the comparison fields.
  auto has = r.Add<T::剧情标记是否存在>("Fsm.Town.剧情标记是否存在", Host::Town, Sends::AtOnce, Finishes::Never);
  has.Text("标记名", &T::剧情标记是否存在::标记名);
  BranchAction::Events(has);
  auto mark = r.Add<T::剧情标记判断>("Fsm.Town.剧情标记判断", Host::Town, Sends::AtOnce, Finishes::Never);
  mark.Text("标记名", &T::剧情标记判断::标记名);
  CompareAction::Fields(mark);

  r.Add<T::中继事件>("Fsm.Town.中继事件", Host::Town, Sends::AtOnce, Finishes::Never).Event("事件", &T::中继事件::事件);
  // 场景 is limited by its enumeration alone; no table lookup follows it.
  r.Add<T::特殊窗口>("Fsm.Town.特殊窗口", Host::Town, Sends::Nothing, Finishes::Never)
      .Member("场景", &T::特殊窗口::场景, "EnumGroup.Place");
  r.Add<T::流程图结束>("Fsm.Town.流程图结束", Host::Town, Sends::Nothing, Finishes::Never);
  // Lives in Fsm::End but is registered for Host::Town, so town charts are where it can be used.
  r.Add<Fsm::End::显示结局>("Fsm.End.显示结局", Host::Town, Sends::Nothing, Finishes::Never)
      .Text("底图icon", &Fsm::End::显示结局::底图icon);
}
