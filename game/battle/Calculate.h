#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/battle/AttackType.h"
#include "game/battle/AttrKV.h"
#include "game/battle/BattleAttr.h"

namespace Battle {

class UnitClass;

// The combat formulas: the derived values of a character (health, attack, defence and the rest)
// from its primary attributes, its worn equipment and the day; the run-start primaries; and the
// resolution of one attack with its two random draws. Every draw goes through engine::Random.
class Calculate {
 public:
  // (hit, kind, damage, heal). A miss is (false, 普攻, 0, 0); the heal is 0 unless the kind is 吸血.
  using AttackResult = std::tuple<bool, AttackType, int, int>;
  // The derived values in the order they are stored: AP, HP, DF, PS, SP, TH, SS, CC, CE, CV, BD,
  // PD, BS, SI.
  using Derived = std::array<AttrKV, 14>;

  Calculate() = delete;

  static constexpr const char* LOGTag = "Calculate";

  static constexpr double 生命系数 = 1.5;
  static constexpr int 生命参数 = 10;
  static constexpr double 防御系数 = static_cast<double>(1.1f);
  static constexpr int 防御修正 = 0;
  // The run-start value of each primary attribute.
  static const engine::OrderedMap<BattleAttr, int> BaseValue;

  static constexpr int 暴击参数 = 10;
  static constexpr int 暴击减免参数 = 100;
  static constexpr double 暴击伤害系数 = 0.5;
  static constexpr int 穿透参数 = 10;
  static constexpr int 防穿参数 = 100;
  static constexpr double 穿透系数 = 0.5;
  static constexpr int 防御参数 = 1;
  static constexpr int 吸血参数 = 10;
  static constexpr int 重伤参数 = 100;

  // ---- derived values; figureID is the character whose worn equipment counts ----
  static AttrKV HpCalc(int ph, int figureID);
  static AttrKV ApCalc(int cp, int ch, int figureID);
  static AttrKV PsCalc();
  static AttrKV DfCalc(int ph, int figureID);
  static AttrKV SpeedCalc(int agi, int pr, int figureID);
  static AttrKV CvCalc(int pr);
  static AttrKV ThCalc(int ch, int fc, int figureID);
  static AttrKV SsCalc(int agi, int ch, int figureID);
  static AttrKV CcCalc(int pr, int figureID);
  static AttrKV CeCalc(int fc, int figureID);
  static AttrKV BdCalc(int figureID);
  static AttrKV PdCalc(int figureID);
  static AttrKV BsCalc(int figureID);
  static AttrKV SiCalc(int figureID);
  // All fourteen derived values of a character whose primaries `primary` gives, in storing order.
  static Derived DeriveAll(const std::function<int(BattleAttr)>& primary, int figureID);

  // ---- run start ----
  // 10 for CP with talent 1011, PR with talent 1010 and FC with talent 1000; otherwise the
  // BaseValue, or 0 for an attribute without one.
  static int BackBaseValue(BattleAttr attr);
  // The protagonist's primaries at run start: the base value plus the bought points.
  static void BasePointCalc();
  // The worn equipment's value for the protagonist (100) or a role of the role table; else 0.
  static double GetUnitEquipAttr(int figureID, BattleAttr attr);
  // "15%" gives 0.15. Throws std::invalid_argument for a text that is no number.
  static double FromPercentageString(std::string_view text);

  // ---- attacks ----
  // One attack of attacker on target, read through GetOut; changes nothing.
  static AttackResult NeAPCalc(const UnitClass& attacker, const UnitClass& target);
  // True with chance p; true without a draw when p is 1 or more.
  static bool RandomValue(double p);
  // The weighted pick: the first index whose band holds the draw, or 0 when none does. Attack
  // resolution weighs in double precision; the rest of the game (enemies' attack buffs) in single.
  static int RandomValue(const std::vector<double>& weights);
  static int RandomValue(const std::vector<float>& weights);

  // A number taken to an int toward zero; NaN gives 0 and the int range's ends bound the rest.
  static int ToInt(double value);

 private:
  // The weighted pick in the weights' own precision.
  template <class Weight>
  static int WeightedPick(const std::vector<Weight>& weights);
  // E(owner, attr): what the owner's worn equipment gives to the attribute.
  static double EquipSum(int figureID, BattleAttr attr);
};

}  // namespace Battle
