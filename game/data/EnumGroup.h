#pragma once
#include <cstdint>

#include "game/data/EnumNames.h"

// The game's small identifiers shared by code, data tables and story templates. The member names
// are the templates' vocabulary: a template names a member by name or by number (EnumNames.h).

namespace EnumGroup {

// Role ids: 100 the protagonist, 101 to 107 the partners.
#define GAME_ENUM_CHARACTER(X) \
  X(星云, 100)                 \
  X(漓梦, 101)                 \
  X(沐橙, 102)                 \
  X(绘梨沙, 103)               \
  X(柚叶, 104)                 \
  X(日向, 105)                 \
  X(千空, 106)                 \
  X(羽濑川, 107)
GAME_NAMED_ENUM(Character, GAME_ENUM_CHARACTER)

// A dialogue speaker: the narrator (99) or one of the roles.
#define GAME_ENUM_TOWN_CHARACTER(X) X(旁白, 99) GAME_ENUM_CHARACTER(X)
GAME_NAMED_ENUM(TownCharacter, GAME_ENUM_TOWN_CHARACTER)
#undef GAME_ENUM_TOWN_CHARACTER
#undef GAME_ENUM_CHARACTER

// The comparison of the story check actions: >, <, ==, >=, <=. Numbered unlike the operators of
// table conditions (Data::ConditionGroup).
#define GAME_ENUM_CONDITION(X) \
  X(大于, 0)                   \
  X(小于, 1)                   \
  X(等于, 2)                   \
  X(大于等于, 3)               \
  X(小于等于, 4)
GAME_NAMED_ENUM(Condition, GAME_ENUM_CONDITION)
#undef GAME_ENUM_CONDITION

// Which bottom buttons the expedition screen shows.
#define GAME_ENUM_ABYSS_BOTTOM(X) \
  X(全部显示, 0)                  \
  X(仅返回小镇和继续探索, 1)      \
  X(仅探索周围和继续探索, 2)
GAME_NAMED_ENUM(AbyssBottom, GAME_ENUM_ABYSS_BOTTOM)
#undef GAME_ENUM_ABYSS_BOTTOM

// Whom an abyss buff action targets: the whole own side, the protagonist, the partners.
#define GAME_ENUM_BUFF_OBJECT(X) \
  X(己方所有人, 0)               \
  X(仅主角, 1)                   \
  X(仅伙伴, 2)
GAME_NAMED_ENUM(BuffObject, GAME_ENUM_BUFF_OBJECT)
#undef GAME_ENUM_BUFF_OBJECT

// The town facility a story opens: equipment shop, office, gift and food shop, smithy, colosseum.
#define GAME_ENUM_PLACE(X) \
  X(商铺, 0)               \
  X(办事处, 1)             \
  X(用品铺, 2)             \
  X(铁匠铺, 3)             \
  X(斗兽场, 4)
GAME_NAMED_ENUM(Place, GAME_ENUM_PLACE)
#undef GAME_ENUM_PLACE

// The five town districts; keys of the district place tables.
#define GAME_ENUM_TOWN_PLACE(X) \
  X(居民区, -1000)              \
  X(集市, -999)                 \
  X(广场, -998)                 \
  X(学校, -997)                 \
  X(探窟协会, -996)
GAME_NAMED_ENUM(TownPlace, GAME_ENUM_TOWN_PLACE)
#undef GAME_ENUM_TOWN_PLACE

// Equipment type of an equipment row, and the slot it is worn in.
#define GAME_ENUM_EQUIP(X) \
  X(Nil, 0)                \
  X(武器, 10)              \
  X(头盔, 11)              \
  X(盔甲, 12)              \
  X(饰品, 13)
GAME_NAMED_ENUM(Equip, GAME_ENUM_EQUIP)
#undef GAME_ENUM_EQUIP

// Item kind of an inventory card: undefined, equipment, material (loot item), gift, food.
#define GAME_ENUM_ITEM_TYPE(X) \
  X(未定义, 0)                 \
  X(装备, 1)                   \
  X(材料, 2)                   \
  X(礼物, 3)                   \
  X(食物, 4)
GAME_NAMED_ENUM(ItemType, GAME_ENUM_ITEM_TYPE)
#undef GAME_ENUM_ITEM_TYPE

#define GAME_ENUM_ABYSS_END(X) X(传送轮盘, 0)
GAME_NAMED_ENUM(AbyssEnd, GAME_ENUM_ABYSS_END)
#undef GAME_ENUM_ABYSS_END

// Buff ids of the buff table, 4000 (the abyss curse) to 4057.
#define GAME_ENUM_BUFF(X) \
  X(深渊诅咒, 4000) \
  X(中毒, 4001) \
  X(冻伤, 4002) \
  X(迷惑, 4003) \
  X(勇猛, 4004) \
  X(坚韧, 4005) \
  X(胆怯, 4006) \
  X(魅惑, 4007) \
  X(腹泻, 4008) \
  X(狂暴, 4009) \
  X(坚强, 4010) \
  X(乏力, 4011) \
  X(意志, 4012) \
  X(疲劳, 4013) \
  X(压迫, 4014) \
  X(炽热, 4015) \
  X(机敏, 4016) \
  X(衰弱, 4017) \
  X(神速, 4018) \
  X(神力, 4019) \
  X(昏迷, 4020) \
  X(流血, 4021) \
  X(复苏, 4022) \
  X(虚弱, 4023) \
  X(烈火焚身, 4024) \
  X(无解毒素, 4025) \
  X(寒天霜冻, 4026) \
  X(幻象, 4027) \
  X(鬼魅, 4028) \
  X(迟钝, 4029) \
  X(倒霉, 4030) \
  X(五感尽失, 4031) \
  X(抗毒, 4032) \
  X(天启, 4033) \
  X(无力, 4034) \
  X(昂扬不灭, 4035) \
  X(软弱无力, 4036) \
  X(恐惧, 4037) \
  X(神之庇佑, 4038) \
  X(魔神诅咒, 4039) \
  X(灵动, 4040) \
  X(束缚, 4041) \
  X(魔影迷踪, 4042) \
  X(地灵束缚, 4043) \
  X(充沛, 4044) \
  X(沮丧, 4045) \
  X(圣域龙体, 4046) \
  X(破败残魂, 4047) \
  X(神祝, 4048) \
  X(厄运, 4049) \
  X(天命之子, 4050) \
  X(霉运缠身, 4051) \
  X(洞悉万物, 4052) \
  X(杯弓蛇影, 4053) \
  X(超凡, 4054) \
  X(丑陋, 4055) \
  X(仙姿佚貌, 4056) \
  X(默默无闻, 4057)
GAME_NAMED_ENUM(Buff, GAME_ENUM_BUFF)
#undef GAME_ENUM_BUFF

// The 18 species that come in three forms (strong, middle, weak), in the order of their strong forms.
#define GAME_ENEMY_SPECIES(X, form, first) \
  X(毒针蜂##form, first + 0) \
  X(钩尾荆棘兽##form, first + 1) \
  X(邪瞳幽花株##form, first + 2) \
  X(毒藤蛮牛##form, first + 3) \
  X(岩石蜥蜴##form, first + 4) \
  X(岩鳞行兽##form, first + 5) \
  X(灵芝巨妖##form, first + 6) \
  X(荆棘之心##form, first + 7) \
  X(荒土幽魂##form, first + 8) \
  X(冰封幽灵##form, first + 9) \
  X(骨灵巨兽##form, first + 10) \
  X(石化龙蛇##form, first + 11) \
  X(花语幻兽##form, first + 12) \
  X(翠藤织梦者##form, first + 13) \
  X(暗影螺旋兽##form, first + 14) \
  X(深渊吞噬者##form, first + 15) \
  X(虚无吞噬兽##form, first + 16) \
  X(灵魂守护者##form, first + 17)

// Enemy ids of the enemy table: 200 to 232 single enemies and strong forms, then the middle (233 to
// 250) and weak (251 to 268) forms of the 18 species that have a strong one, in the same order.
#define GAME_ENUM_ENEMY(X) \
  X(蜘蛛之鬼, 200) \
  X(狗头人领主, 201) \
  X(恶魔野猪, 202) \
  X(神话生物, 203) \
  X(始祖巨人, 204) \
  X(实验品, 205) \
  X(古灵, 206) \
  X(骸骨猎杀者, 207) \
  X(小白喵, 208) \
  X(小黑喵, 209) \
  X(罪恶之镰, 210) \
  X(奈落_雷迪厄斯, 211) \
  X(毒针蜂_强, 212) \
  X(钩尾荆棘兽_强, 213) \
  X(邪瞳幽花株_强, 214) \
  X(毒藤蛮牛_强, 215) \
  X(岩石蜥蜴_强, 216) \
  X(岩鳞行兽_强, 217) \
  X(人类, 218) \
  X(灵芝巨妖_强, 219) \
  X(荆棘之心_强, 220) \
  X(荒土幽魂_强, 221) \
  X(冰封幽灵_强, 222) \
  X(骨灵巨兽_强, 223) \
  X(石化龙蛇_强, 224) \
  X(花语幻兽_强, 225) \
  X(翠藤织梦者_强, 226) \
  X(花语蛙, 227) \
  X(海沙龟, 228) \
  X(暗影螺旋兽_强, 229) \
  X(深渊吞噬者_强, 230) \
  X(虚无吞噬兽_强, 231) \
  X(灵魂守护者_强, 232) \
  GAME_ENEMY_SPECIES(X, _中, 233) \
  GAME_ENEMY_SPECIES(X, _弱, 251)
GAME_NAMED_ENUM(Enemy, GAME_ENUM_ENEMY)
#undef GAME_ENUM_ENEMY
#undef GAME_ENEMY_SPECIES

}  // namespace EnumGroup
