#pragma once
#include <cstdint>
#include <string>

#include "game/data/BoxRow.h"

namespace BoxType {

// A town person row of the data editor's table store: name, district, whether it is a non-partner
// person, scene and person information and its unlock condition. Every setter tells the row's
// value-changed handler once when the value really changes.
class TownNpc : public BoxRow {
 public:
  enum class 所处地点枚举 : std::int32_t { 居民区 = 0, 集市 = 1, 学校 = 2, 探窟协会 = 3 };
  enum class 解锁条件枚举 : std::int32_t { 开始即解锁 = 0, 指定天数 = 1, 指定天赋 = 2 };

  TownNpc() = default;

  const std::string& 名字() const { return _名字; }
  void 名字(std::string value) { Change(_名字, std::move(value)); }
  所处地点枚举 所处地点() const { return _所处地点; }
  void 所处地点(所处地点枚举 value) { Change(_所处地点, value); }
  bool 是npc() const { return _是npc; }
  void 是npc(bool value) { Change(_是npc, value); }
  const std::string& 场景信息() const { return _场景信息; }
  void 场景信息(std::string value) { Change(_场景信息, std::move(value)); }
  int Npc信息() const { return _npc信息; }
  void Npc信息(int value) { Change(_npc信息, value); }
  解锁条件枚举 解锁条件() const { return _解锁条件; }
  void 解锁条件(解锁条件枚举 value) { Change(_解锁条件, value); }
  int 解锁条件值() const { return _解锁条件值; }
  void 解锁条件值(int value) { Change(_解锁条件值, value); }

 private:
  std::string _名字;
  所处地点枚举 _所处地点 = 所处地点枚举::居民区;
  bool _是npc = false;
  std::string _场景信息;
  int _npc信息 = 0;
  解锁条件枚举 _解锁条件 = 解锁条件枚举::开始即解锁;
  int _解锁条件值 = 0;
};

}  // namespace BoxType
