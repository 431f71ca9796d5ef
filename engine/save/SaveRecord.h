#pragma once
#include <tuple>

namespace engine {

// How a record goes into the save file: its members in order, each under its name. A record type
// declares its list once, next to itself, as a function found by argument lookup:
//
//   constexpr auto SaveFields(engine::SaveTag<Slot>) {
//     return engine::SaveRecord{engine::SaveField{"ID", &Slot::ID}, engine::SaveField{"Count", &Slot::Count}};
//   }
//
// SaveFormat then writes it as {"ID":..,"Count":..} and reads every member back strictly; a
// member missing from the stored record makes the whole value unreadable, members the record
// does not know are passed over.
template <class T>
struct SaveTag {};

template <class Record, class Member>
struct SaveField {
  const char* name;
  Member Record::*member;
};

template <class Record, class Member>
SaveField(const char*, Member Record::*) -> SaveField<Record, Member>;

template <class... Fields>
struct SaveRecord {
  std::tuple<Fields...> fields;
  constexpr explicit SaveRecord(Fields... f) : fields(f...) {}
};

template <class T>
concept SaveRecordType = requires { SaveFields(SaveTag<T>{}); };

}  // namespace engine
