/*
 * Turns a template's JSON text into a runnable Template, or into findings that say where it is
 * wrong. Check parses the text and gives the root to a Checker, which gathers the state names
 * first, so that the start and the transitions can be resolved to positions in that list, and then
 * checks the states one by one. A failed check is recorded and the work mostly goes on, so one run
 * can report several errors; a single error makes the result null. CheckFolder puts the templates
 * it finds through the same Check.
 */
#include "engine/fsm/TemplateCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/json/JsonText.h"

namespace engine::fsm {
namespace {

using Json = nlohmann::ordered_json;

// The replace handler substitutes invalid UTF-8, where dump's default would throw in the middle of
// reporting a finding.
std::string Shown(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Unsigned is asked first because is_number_integer is true for unsigned values too:
// 18446744073709551615 read as int64 would come out as -1 and pass. A value held as a float is
// refused, even 3.0.
bool IsInt32(const Json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (v.is_number_integer()) {
    auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
  }
  return false;
}

// One template's checks, building the runnable template as it goes.
class Checker {
 public:
  Checker(const std::string& path, const ActionRegistry& registry, const IdLookups& ids, CheckReport& report)
      : path_(path), registry_(registry), ids_(ids), report_(report) {}

  // For one use per Checker: failed_ and namesGood_ are never set back. Only a root or a state
  // list that cannot be used ends the run early.
  std::shared_ptr<const Template> Run(const Json& root) {
    if (!root.is_object()) return Fail(path_ + ": not a JSON object"), nullptr;
    auto story = std::make_shared<Template>();
    story->path = path_;
    current_ = story.get();
    for (const auto& [key, value] : root.items())
      if (key != "host" && key != "start" && key != "states") Fail(Place(path_, "property", key) + ": no property of a template");
    // Comes before the states because ReadAction compares each action's host with the one stored
    // here. A missing or unknown host leaves the default Town in place for those comparisons.
    ReadHost(root, *story);
    if (!ReadStates(root, *story)) return nullptr;
    const bool startKnown = ReadStart(root, *story);
    // The two lists line up by index because ReadStates adds one State per JSON element, broken
    // ones included.
    for (std::size_t i = 0; i < story->states.size(); ++i) CheckState(root["states"][i], story->states[i], *story);
    // With a broken or repeated state name, transitions may not resolve as meant, and states would
    // be reported as unreachable on top of the real error.
    if (startKnown && namesGood_) CheckReachable(*story);
    if (failed_) return nullptr;
    return story;
  }

 private:
  static std::string Place(const std::string& where, const char* what, const std::string& name) {
    return fmt::format("{}, {} \"{}\"", where, what, name);
  }
  // Errors found by the Checker must go through here, since failed_ is what makes Run return null.
  // Warnings call the report directly and leave the template usable.
  void Fail(const std::string& text) {
    failed_ = true;
    report_.Error(text);
  }
  void Bad(const std::string& where, const Json& value, const std::string& reason) {
    Fail(fmt::format("{}, value {}: {}", where, Shown(value), reason));
  }

  void ReadHost(const Json& root, Template& story) {
    auto it = root.find("host");
    if (it == root.end()) return Fail(path_ + ": no \"host\"");
    // A value that is not a string equals neither name, so it ends in Bad as well.
    if (*it == "Town")
      story.host = Host::Town;
    else if (*it == "Abyss")
      story.host = Host::Abyss;
    else
      Bad(Place(path_, "property", "host"), *it, "unknown host (Town or Abyss)");
  }

  // The states' names; false when there is no list of states to go on with.
  bool ReadStates(const Json& root, Template& story) {
    auto it = root.find("states");
    if (it == root.end()) return Fail(path_ + ": no \"states\""), false;
    if (!it->is_array() || it->empty()) return Bad(Place(path_, "property", "states"), *it, "not a list of states"), false;
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < it->size(); ++i) {
      const Json& s = (*it)[i];
      Template::State state;
      auto name = s.is_object() ? s.find("name") : s.end();
      if (!s.is_object()) {
        Bad(fmt::format("{}, state {}", path_, i + 1), s, "not a state (an object)");
        namesGood_ = false;
      } else if (name == s.end() || !name->is_string() || name->get<std::string>().empty()) {
        Fail(fmt::format("{}, state {}: no name (a text that is not empty)", path_, i + 1));
        namesGood_ = false;
      } else {
        state.name = name->get<std::string>();
        // emplace keeps the first holder of the name, so at->second is the earlier index. Messages
        // count from 1: the same name at indexes 0 and 2 is reported as states 1 and 3.
        if (auto [at, added] = seen.emplace(state.name, i); !added) {
          Fail(fmt::format("{}: states {} and {} are both named \"{}\"", path_, at->second + 1, i + 1, state.name));
          namesGood_ = false;
        }
      }
      // A broken entry is added too, with an empty name. That keeps the positions equal to those
      // in the JSON, and the empty name makes CheckState and StateNamed pass over it.
      story.states.push_back(std::move(state));
    }
    return true;
  }

  // The first match wins, so a repeated name resolves to the earlier state. Skipping empty names
  // keeps a "to" of "" from matching a broken entry.
  std::optional<std::size_t> StateNamed(const Template& story, const Json& name) const {
    if (!name.is_string()) return std::nullopt;
    for (std::size_t i = 0; i < story.states.size(); ++i)
      if (!story.states[i].name.empty() && story.states[i].name == name.get<std::string>()) return i;
    return std::nullopt;
  }

  // False tells Run that there is no start to search from; story.start then stays 0.
  bool ReadStart(const Json& root, Template& story) {
    auto it = root.find("start");
    if (it == root.end()) return Fail(path_ + ": no \"start\""), false;
    auto start = StateNamed(story, *it);
    if (!start) return Bad(Place(path_, "property", "start"), *it, "no state has this name"), false;
    story.start = *start;
    return true;
  }

  void CheckState(const Json& s, Template::State& state, const Template& story) {
    if (!s.is_object() || state.name.empty()) return;
    const std::string where = Place(path_, "state", state.name);
    for (const auto& [key, value] : s.items())
      if (key != "name" && key != "description" && key != "actions" && key != "transitions")
        Fail(Place(where, "property", key) + ": no property of a state");
    if (auto d = s.find("description"); d != s.end()) {
      if (d->is_string())
        state.description = d->get<std::string>();
      else
        Bad(Place(where, "property", "description"), *d, "not a text");
    }
    // Must come before the actions: it fills declared_, which their event fields are checked
    // against, and state.transitions, which the loop at the end compares with what the actions
    // send.
    ReadTransitions(s, where, state, story);
    std::set<std::string> sent;  // events the state's actions can send
    bool canFinish = false;
    bool laterSender = false;
    if (auto a = s.find("actions"); a != s.end()) {
      // Leaves the state here, because the loop below would otherwise report its transitions as
      // having no action behind them.
      if (!a->is_array()) return Bad(Place(where, "property", "actions"), *a, "not a list of actions");
      for (std::size_t i = 0; i < a->size(); ++i) {
        Template::ActionUse use;
        std::set<std::string> events;
        // A rejected action is left out of state.actions, and its events and its ability to finish
        // do not count below.
        if (!ReadAction((*a)[i], fmt::format("{}, action {}", where, i + 1), use, events)) continue;
        if (use.type->sends != Sends::Nothing) sent.insert(events.begin(), events.end());
        canFinish = canFinish || use.type->finishes != Finishes::Never;
        laterSender = laterSender || use.type->sends == Sends::Later;
        state.actions.push_back(std::move(use));
      }
    }
    // A state with transitions on "paid" and FINISHED, whose one action sends "paid" and never
    // finishes, gets no finding for "paid" and an error for FINISHED. An ordinary event that no
    // action here sends is just a warning, so the template can still run.
    for (const auto& [event, to] : state.transitions) {
      const std::string at = Place(where, "transition", event);
      if (event == Template::kFinished) {
        if (!canFinish) Fail(at + ": no action of the state can finish");
        if (laterSender) Fail(at + ": the state holds an action that sends later, which a finish would cut off");
      } else if (!sent.count(event)) {
        report_.Warning(at + ": no action of the state sends this event");
      }
    }
  }

  void ReadTransitions(const Json& s, const std::string& where, Template::State& state, const Template& story) {
    // Cleared before the early returns; otherwise a state without transitions would accept the
    // events of the state checked before it.
    declared_.clear();
    auto t = s.find("transitions");
    if (t == s.end()) return;
    if (!t->is_array()) return Bad(Place(where, "property", "transitions"), *t, "not a list of transitions");
    for (std::size_t i = 0; i < t->size(); ++i) {
      const Json& tr = (*t)[i];
      const std::string at = fmt::format("{}, transition {}", where, i + 1);
      if (!tr.is_object()) {
        Bad(at, tr, "not a transition (an object with \"event\" and \"to\")");
        continue;
      }
      for (const auto& [key, value] : tr.items())
        if (key != "event" && key != "to") Fail(Place(at, "property", key) + ": no property of a transition");
      auto event = tr.find("event");
      auto to = tr.find("to");
      if (event == tr.end() || !event->is_string() || event->get<std::string>().empty()) {
        Fail(at + ": no \"event\" (a text that is not empty)");
        continue;
      }
      const std::string name = event->get<std::string>();
      const std::string named = Place(where, "transition", name);
      // The event counts as declared before its "to" is looked at, so a bad target does not also
      // produce errors in the actions that send the event. On a repeat, the first transition
      // stays.
      if (!declared_.insert(name).second) {
        Fail(named + ": a second transition on this event");
        continue;
      }
      if (to == tr.end()) {
        Fail(named + ": no \"to\"");
        continue;
      }
      // The target may be a later state or the state itself, as ReadStates has already collected
      // the names.
      auto target = StateNamed(story, *to);
      if (!target) {
        Bad(Place(named, "property", "to"), *to, "no state has this name");
        continue;
      }
      state.transitions.emplace_back(name, *target);
    }
  }

  // Fills `use` and adds the events named in its fields to `events`; on false the caller must drop
  // both. An unknown type or a wrong host returns before the fields are looked at.
  bool ReadAction(const Json& a, const std::string& numbered, Template::ActionUse& use, std::set<std::string>& events) {
    auto name = a.is_object() ? a.find("action") : a.end();
    if (!a.is_object() || name == a.end() || !name->is_string())
      return Bad(numbered, a, "not an action (an object naming its \"action\")"), false;
    const std::string where = fmt::format("{} \"{}\"", numbered, name->get<std::string>());
    use.type = registry_.Find(name->get<std::string>());
    if (!use.type) return Fail(where + ": unknown action"), false;
    if (use.type->host != Host::Any && current_->host != use.type->host)
      return Fail(fmt::format("{}: an action of the {} host, in a {} template", where, HostName(use.type->host),
                              HostName(current_->host))),
             false;
    return CheckFields(use.type->fields, a, where, use.fields, events, true);
  }

  // The properties of an action (but its "action") or of a record against its fields; the checked
  // values go to `out`.
  bool CheckFields(const FieldSet& fields, const Json& object, const std::string& where, Json& out,
                   std::set<std::string>& events, bool action) {
    bool good = true;
    for (const auto& [key, value] : object.items()) {
      // In an action this key names the type and is no field. In a record it has no such role and
      // is looked up like other keys.
      if (action && key == "action") continue;
      const Field* f = fields.Find(key);
      if (!f) {
        Fail(Place(where, "field", key) + ": no field of this " + (action ? "action" : "record"));
        good = false;
        continue;
      }
      Json checked;
      if (CheckValue(*f, value, Place(where, "field", key), checked, events))
        out[key] = std::move(checked);
      else
        good = false;
    }
    // Looks in the input and not in `out`, so a required field with a bad value is not reported as
    // missing too. An optional field that is absent stays absent from `out`; no default is filled
    // in.
    for (const Field& f : fields.fields)
      if (f.required && !object.contains(f.name)) {
        Fail(Place(where, "field", f.name) + ": missing");
        good = false;
      }
    return good;
  }

  // Checks one value by its field's type and copies it to `out`. `out` may already be written when
  // the result is false, for instance when an integer fits but its id is unknown, so callers use
  // it only on true.
  bool CheckValue(const Field& f, const Json& v, const std::string& where, Json& out, std::set<std::string>& events) {
    switch (f.type) {
      case FieldType::Int:
        if (!IsInt32(v)) return Bad(where, v, "not a 32-bit integer"), false;
        out = v;
        return CheckId(f, v, where);
      case FieldType::Float:
        // Integers pass as numbers too. 1e39 is finite as a double but above the largest float,
        // about 3.4e38, so it is refused before it could overflow when narrowed.
        if (!v.is_number() || !std::isfinite(v.get<double>()) ||
            std::fabs(v.get<double>()) > std::numeric_limits<float>::max())
          return Bad(where, v, "not a single-precision number"), false;
        out = v;
        return true;
      case FieldType::Text:
        if (!v.is_string()) return Bad(where, v, "not a text"), false;
        out = v;
        return true;
      case FieldType::Event:
        if (!v.is_string() || v.get<std::string>().empty()) return Bad(where, v, "not an event name"), false;
        if (!declared_.count(v.get<std::string>()))
          return Bad(where, v, "the state has no transition on this event"), false;
        events.insert(v.get<std::string>());
        out = v;
        return true;
      case FieldType::Member:
        return CheckMember(f, v, where, out);
      case FieldType::Members: {
        if (!v.is_array()) return Bad(where, v, "not a list of members"), false;
        bool good = true;
        // Set before the loop so that an empty list comes out as an empty array and not as null. A
        // bad item is reported and the rest are still checked.
        out = Json::array();
        for (const Json& item : v) {
          Json member;
          if (CheckMember(f, item, where, member))
            out.push_back(std::move(member));
          else
            good = false;
        }
        return good;
      }
      case FieldType::Records: {
        if (!v.is_array()) return Bad(where, v, "not a list of records"), false;
        bool good = true;
        out = Json::array();
        for (std::size_t i = 0; i < v.size(); ++i) {
          const std::string at = fmt::format("{}, record {}", where, i + 1);
          Json record = Json::object();
          if (!v[i].is_object()) {
            Bad(at, v[i], "not a record (an object)");
            good = false;
          } else if (CheckFields(*f.record, v[i], at, record, events, false)) {
            out.push_back(std::move(record));
          } else {
            good = false;
          }
        }
        return good;
      }
    }
    // Reached only by a type that has no case above; its value is refused.
    return false;
  }

  // Leaves a number in `out` whether the member was given by name or by number. An unknown name is
  // an error, while an unknown 32-bit number gets a warning and is kept.
  bool CheckMember(const Field& f, const Json& v, const std::string& where, Json& out) {
    const Enumeration* e = registry_.FindEnumeration(f.enumeration);
    if (!e) return Fail(fmt::format("{}: the enumeration {} is not registered", where, f.enumeration)), false;
    if (v.is_string()) {
      auto number = e->Number(v.get<std::string>());
      if (!number) return Bad(where, v, "no member of " + e->name), false;
      out = *number;
    } else if (IsInt32(v)) {
      if (!e->Has(v.get<std::int64_t>())) report_.Warning(fmt::format("{}, value {}: no member of {}", where, Shown(v), e->name));
      out = v;
    } else {
      return Bad(where, v, "not a member of " + e->name + " (a name or a 32-bit number)"), false;
    }
    // Checks `out` and not `v`, since `v` may be the name and the lookup needs the number.
    return CheckId(f, out, where);
  }

  // Passes when the field has no id kind, or when no lookup is registered for that kind. Callers
  // must have made sure that the value is an integer.
  bool CheckId(const Field& f, const Json& number, const std::string& where) {
    if (f.idKind.empty()) return true;
    const IdLookups::Lookup* lookup = ids_.Find(f.idKind);
    if (!lookup || lookup->has(number.get<std::int64_t>())) return true;
    return Bad(where, number, fmt::format("no {} has this id", lookup->what)), false;
  }

  // Follows transitions from the start with a stack. A state is marked when pushed, so it is
  // pushed once at most and cycles end. With 0 to 1, 1 to 0, 2 to 1 and start 0, state 2 is
  // reported: its own way out does not make it reachable.
  void CheckReachable(const Template& story) {
    std::vector<bool> reached(story.states.size(), false);
    std::vector<std::size_t> todo{story.start};
    reached[story.start] = true;
    while (!todo.empty()) {
      std::size_t s = todo.back();
      todo.pop_back();
      for (const auto& [event, to] : story.states[s].transitions)
        if (!reached[to]) {
          reached[to] = true;
          todo.push_back(to);
        }
    }
    for (std::size_t i = 0; i < story.states.size(); ++i)
      if (!reached[i])
        Fail(fmt::format("{}, state \"{}\": no transition leads here from the start \"{}\"", path_,
                         story.states[i].name, story.states[story.start].name));
  }

  // These four are borrowed from the caller and must outlive the Checker.
  const std::string& path_;
  const ActionRegistry& registry_;
  const IdLookups& ids_;
  CheckReport& report_;
  bool failed_ = false;
  bool namesGood_ = true;
  const Template* current_ = nullptr;
  std::set<std::string> declared_;  // the events the state being checked has transitions on
};

}  // namespace

// The report may already hold findings of other templates, as in CheckFolder, so the returned
// pointer and not the report tells whether this one passed.
std::shared_ptr<const Template> TemplateCheck::Check(std::string_view text, const std::string& path,
                                                     const ActionRegistry& registry, const IdLookups& ids,
                                                     CheckReport& report) {
  Json root;
  JsonText::Failure failure;
  if (!JsonText::Parse(text, root, failure)) {
    if (failure.tooDeep)
      report.Error(fmt::format("{}: nested deeper than {} levels", path, JsonText::kMaxDepth));
    else
      report.Error(fmt::format("{}: parse error at line {}, column {}: {}", path, failure.line, failure.column,
                               failure.reason));
    return nullptr;
  }
  return Checker(path, registry, ids, report).Run(root);
}

TemplateCheck::FolderResult TemplateCheck::CheckFolder(const Assets& assets, const ActionRegistry& registry,
                                                       const IdLookups& ids) {
  FolderResult result;
  const std::filesystem::path root = assets.ContentDir() / kFolder;
  std::error_code ec;
  // No folder means an empty result, not an error.
  if (!std::filesystem::is_directory(root, ec)) return result;
  std::vector<std::string> addresses;
  // An error while walking ends the loop; the files found up to then are still checked and the
  // error is reported after it.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().extension() != ".json" || it->is_directory(ec)) continue;
    // Makes the address that LoadText takes: Plot/Town/Home.json under the content folder becomes
    // "Plot/Town/Home", with forward slashes on any platform.
    auto relative = it->path().lexically_relative(assets.ContentDir());
    relative.replace_extension();
    addresses.push_back(relative.generic_string());
  }
  if (ec) result.report.Error(fmt::format("{}: cannot be read through ({})", kFolder, ec.message()));
  // Directory order is unspecified; sorting gives the findings the same order on each run.
  std::sort(addresses.begin(), addresses.end());
  for (const std::string& address : addresses) {
    // Caught per file, so one that throws adds an error and the next ones are still checked.
    try {
      auto text = assets.LoadText(address);
      if (text)
        Check(*text, address, registry, ids, result.report);
      else  // a link that leads out of the content folder
        result.report.Error(address + ".json: not a file inside the content folder");
    } catch (const std::exception& e) {
      result.report.Error(e.what());
    }
    result.templates.push_back(address);
  }
  return result;
}

}  // namespace engine::fsm
