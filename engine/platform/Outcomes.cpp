/*
 * Turns the platform's JSON outcomes file into an Outcomes value. Load checks the root object's
 * keys, then hands each section present to a Reader method, which checks that section's own keys
 * and fills in just the fields it names, so the rest keep their defaults. Fields that vary from
 * call to call pass through Reader::List, which takes either one value or a list. The key path
 * travels down with each value, so that a fault can be reported at its exact place.
 */
#include "engine/platform/Outcomes.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "engine/platform/PlatformJsonFile.h"

namespace engine::platform {
namespace {

using nlohmann::json;
// Delays are stored as int; this bound lies well below INT32_MAX (2,147,483,647), so the cast in
// Delay loses nothing.
constexpr std::int64_t kMaxDelayMs = 86'400'000;  // a day of game time
constexpr std::int64_t kIntMin = INT32_MIN, kIntMax = INT32_MAX;
constexpr std::int64_t kMaxVideoSeconds = 3600;

// Keeps a reference to the file, which must outlive it. The checks rely on f_.Fail not returning:
// the lines after a failed check would use the value as if it had passed.
class Reader {
 public:
  explicit Reader(const PlatformJsonFile& file) : f_(file) {}

  // One outcome, or a list of them (each call takes the next).
  template <class T, class One>
  OutcomeList<T> List(const json& v, const std::string& path, One one) const {
    // A bare value becomes a list of one, which serves every call: 50 answers 50 each time, while
    // [50, 200] answers 50 once and 200 from then on. `one` gets the element's own path, so a
    // fault names the entry and not just the list.
    if (!v.is_array()) return OutcomeList<T>(one(v, path));
    // OutcomeList would refuse an empty list too, but with an invalid_argument that knows no key
    // path.
    if (v.empty()) f_.Fail(path, "an empty list gives no outcome");
    std::vector<T> items;
    for (std::size_t i = 0; i < v.size(); ++i) items.push_back(one(v[i], PlatformJsonFile::Element(path, i)));
    return OutcomeList<T>(std::move(items));
  }

  // An empty result means success, a PlatformError the failure to answer with. "cancel" is
  // accepted just where the caller allows it; elsewhere it fails the object check below like any
  // other unknown string.
  CallOutcome Call(const json& v, const std::string& path, bool cancelAllowed) const {
    if (v == "ok") return std::nullopt;
    if (cancelAllowed && v == "cancel") return PlatformError::Cancelled();
    if (!v.is_object()) f_.Fail(path, cancelAllowed ? R"(must be "ok", "cancel" or {code, message})" : R"(must be "ok" or {code, message})");
    f_.Object(v, path, {"code", "message"});
    if (!v.contains("code")) f_.Fail(PlatformJsonFile::Member(path, "code"), "is missing");
    auto code = static_cast<int>(f_.Integer(v["code"], PlatformJsonFile::Member(path, "code"), kIntMin, kIntMax));
    std::string message = v.contains("message") ? f_.Text(v["message"], PlatformJsonFile::Member(path, "message")) : "";
    return PlatformError(code, message);
  }

  OutcomeList<CallOutcome> Calls(const json& v, const std::string& path, bool cancelAllowed = false) const {
    return List<CallOutcome>(v, path, [&](const json& e, const std::string& p) { return Call(e, p, cancelAllowed); });
  }

  OutcomeList<int> Delays(const json& v, const std::string& path) const {
    return List<int>(v, path, [&](const json& e, const std::string& p) { return Delay(e, p); });
  }

  int Delay(const json& v, const std::string& path) const { return static_cast<int>(f_.Integer(v, path, 0, kMaxDelayMs)); }

  std::string Name(const json& v, const std::string& path) const {
    std::string name = f_.Text(v, path);
    if (name.empty()) f_.Fail(path, "must not be empty");
    return name;
  }

  void SignIn(const json& v, const std::string& path, SignInOutcomes& out) const {
    f_.Object(v, path, {"signedIn", "current", "login", "profile", "username", "nickname", "delayMs"});
    auto at = [&](const char* key) { return PlatformJsonFile::Member(path, key); };
    // null gives an empty optional, a third answer besides true and false: [null, true] answers
    // with no value first and with true afterwards.
    if (v.contains("signedIn"))
      out.signedIn = List<std::optional<bool>>(v["signedIn"], at("signedIn"), [&](const json& e, const std::string& p) {
        if (!e.is_null() && !e.is_boolean()) f_.Fail(p, "must be true, false or null");
        return e.is_null() ? std::optional<bool>() : std::optional<bool>(e.get<bool>());
      });
    if (v.contains("current")) out.current = Calls(v["current"], at("current"));
    // The login is the only list read with cancelAllowed, so "cancel" is an error under current
    // and profile.
    if (v.contains("login")) out.login = Calls(v["login"], at("login"), true);
    if (v.contains("profile")) out.profile = Calls(v["profile"], at("profile"));
    // Name adds a non-empty rule for the username; the nickname is read by Text alone and does not
    // get it.
    auto names = [&](const json& e, const std::string& p) { return Name(e, p); };
    if (v.contains("username")) out.username = List<std::string>(v["username"], at("username"), names);
    if (v.contains("nickname"))
      out.nickname = List<std::string>(v["nickname"], at("nickname"), [&](const json& e, const std::string& p) { return f_.Text(e, p); });
    if (v.contains("delayMs")) out.delayMs = Delays(v["delayMs"], at("delayMs"));
  }

  void Leaderboard(const json& v, const std::string& path, LeaderboardOutcomes& out) const {
    f_.Object(v, path, {"update", "query", "seed", "delayMs"});
    auto at = [&](const char* key) { return PlatformJsonFile::Member(path, key); };
    if (v.contains("update")) out.update = Calls(v["update"], at("update"));
    if (v.contains("query")) out.query = Calls(v["query"], at("query"));
    if (v.contains("delayMs")) out.delayMs = Delays(v["delayMs"], at("delayMs"));
    if (!v.contains("seed")) return;
    // Unlike the lists above, the seed is taken whole and not one entry per call; an empty list is
    // valid and adds no rows.
    const json& seed = v["seed"];
    if (!seed.is_array()) f_.Fail(at("seed"), "must be a list of rows {username, nickname, value}");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < seed.size(); ++i) {
      std::string row = PlatformJsonFile::Element(at("seed"), i);
      const json& r = seed[i];
      f_.Object(r, row, {"username", "nickname", "value"});
      // Checked before the values are read, since operator[] on a const json object has undefined
      // behaviour for a missing key.
      for (const char* key : {"username", "value"})
        if (!r.contains(key)) f_.Fail(PlatformJsonFile::Member(row, key), "is missing");
      LeaderboardOutcomes::SeedRow s;
      s.username = Name(r["username"], PlatformJsonFile::Member(row, "username"));
      // Usernames are compared exactly, so "Ann" and "ann" are two users; a repeated one is
      // refused at the later row.
      if (!seen.insert(s.username).second) f_.Fail(PlatformJsonFile::Member(row, "username"), "names a user of an earlier row");
      if (r.contains("nickname")) s.nickname = r["nickname"];
      if (!r["value"].is_number()) f_.Fail(PlatformJsonFile::Member(row, "value"), "must be a number");
      s.value = r["value"].get<double>();
      out.seed.push_back(std::move(s));
    }
  }

  AntiAddictionOutcomes::Result Result(const json& v, const std::string& path) const {
    f_.Object(v, path, {"code", "message", "afterMs"});
    if (!v.contains("code")) f_.Fail(PlatformJsonFile::Member(path, "code"), "is missing");
    AntiAddictionOutcomes::Result r;
    r.code = static_cast<int>(f_.Integer(v["code"], PlatformJsonFile::Member(path, "code"), kIntMin, kIntMax));
    if (v.contains("message")) r.message = f_.Text(v["message"], PlatformJsonFile::Member(path, "message"));
    if (v.contains("afterMs")) r.afterMs = Delay(v["afterMs"], PlatformJsonFile::Member(path, "afterMs"));
    return r;
  }

  // The results of one check: a list of results in time order.
  AntiAddictionOutcomes::Results CheckResults(const json& v, const std::string& path) const {
    if (!v.is_array()) f_.Fail(path, "must be a list of results {code, message, afterMs}");
    AntiAddictionOutcomes::Results results;
    for (std::size_t i = 0; i < v.size(); ++i) {
      std::string p = PlatformJsonFile::Element(path, i);
      results.push_back(Result(v[i], p));
      // Equal times are allowed: 0, 500, 500 passes, while 0, 500, 200 is refused at the third
      // result. Comparing the parsed values lets an absent afterMs take part with its default.
      if (i > 0 && results[i].afterMs < results[i - 1].afterMs)
        f_.Fail(PlatformJsonFile::Member(p, "afterMs"), "must not come before the previous result's");
    }
    return results;
  }

  void AntiAddiction(const json& v, const std::string& path, AntiAddictionOutcomes& out) const {
    f_.Object(v, path, {"results"});
    if (!v.contains("results")) return;
    std::string at = PlatformJsonFile::Member(path, "results");
    const json& r = v["results"];
    // A list of lists gives each check its own results; a list of results serves every check.
    bool perCheck = r.is_array() && !r.empty() && r[0].is_array();
    // The first element alone decides the form. An empty list counts as one empty set of results,
    // so no check gets any. [[{"code": 1}], []] gives the first check one result and the later
    // ones none.
    if (!perCheck) {
      // List would split this array into one outcome per check, so the parsed results are wrapped
      // here as a single outcome that repeats.
      out.results = OutcomeList<AntiAddictionOutcomes::Results>(CheckResults(r, at));
      return;
    }
    out.results = List<AntiAddictionOutcomes::Results>(r, at, [&](const json& e, const std::string& p) {
      if (!e.is_array()) f_.Fail(p, "must be a list of results, as the other checks' are");
      return CheckResults(e, p);
    });
  }

  VideoOutcome Video(const json& v, const std::string& path) const {
    f_.Object(v, path, {"load", "loadMs", "seconds", "end"});
    auto at = [&](const char* key) { return PlatformJsonFile::Member(path, key); };
    VideoOutcome video;
    if (v.contains("load")) {
      const json& load = v["load"];
      if (load == "never") {
        video.load = VideoOutcome::Load::Never;
      } else {
        // Tested before Call so that the message can offer "never", which Call does not know. For
        // "ok" Call returns an empty optional and the default load stays.
        if (load != "ok" && !load.is_object()) f_.Fail(at("load"), R"(must be "ok", "never" or {code, message})");
        if (CallOutcome error = Call(load, at("load"), false)) {
          video.load = VideoOutcome::Load::Error;
          video.errorCode = error->Code();
          video.errorMessage = error->Message();
        }
      }
    }
    if (v.contains("loadMs")) video.loadMs = Delay(v["loadMs"], at("loadMs"));
    if (v.contains("seconds")) video.seconds = static_cast<int>(f_.Integer(v["seconds"], at("seconds"), 1, kMaxVideoSeconds));
    if (v.contains("end")) {
      static const std::pair<const char*, VideoOutcome::End> kEnds[] = {{"verified", VideoOutcome::End::Verified},
                                                                        {"unverified", VideoOutcome::End::Unverified},
                                                                        {"playError", VideoOutcome::End::PlayError},
                                                                        {"silent", VideoOutcome::End::Silent}};
      const json& end = v["end"];
      // A value that is not a string equals none of the names, so it ends in the same failure as
      // an unknown name.
      auto it = std::find_if(std::begin(kEnds), std::end(kEnds), [&](const auto& e) { return end == e.first; });
      if (it == std::end(kEnds)) f_.Fail(at("end"), R"(must be "verified", "unverified", "playError" or "silent")");
      video.end = it->second;
    }
    return video;
  }

  OutcomeList<VideoOutcome> Videos(const json& v, const std::string& path) const {
    return List<VideoOutcome>(v, path, [&](const json& e, const std::string& p) { return Video(e, p); });
  }

  void RewardVideo(const json& v, const std::string& path, RewardVideoOutcomes& out) const {
    f_.Object(v, path, {"start", "videos"});
    auto at = [&](const char* key) { return PlatformJsonFile::Member(path, key); };
    if (v.contains("start"))
      out.start = List<std::optional<std::string>>(v["start"], at("start"), [&](const json& e, const std::string& p) {
        // The optional holds the failure's message, so an empty one stands for a start that
        // succeeds.
        if (e == "ok") return std::optional<std::string>();
        if (!e.is_object() || !e.contains("fail")) f_.Fail(p, R"(must be "ok" or {"fail": message})");
        f_.Object(e, p, {"fail"});
        return std::optional<std::string>(f_.Text(e["fail"], PlatformJsonFile::Member(p, "fail")));
      });
    if (v.contains("videos")) out.videos = Videos(v["videos"], at("videos"));
  }

  void PlatformAd(const json& v, const std::string& path, PlatformAdOutcomes& out) const {
    f_.Object(v, path, {"start", "startMs", "videos"});
    auto at = [&](const char* key) { return PlatformJsonFile::Member(path, key); };
    if (v.contains("start"))
      out.start = List<PlatformAdOutcomes::Start>(v["start"], at("start"), [&](const json& e, const std::string& p) {
        // start and startMs are separate lists matched by position: with ["ok", "never"] and a
        // startMs of 300, the second start never ends, whatever its delay.
        if (e != "ok" && e != "never") f_.Fail(p, R"(must be "ok" or "never")");
        return e == "ok" ? PlatformAdOutcomes::Start::Ok : PlatformAdOutcomes::Start::Never;
      });
    if (v.contains("startMs")) out.startMs = Delays(v["startMs"], at("startMs"));
    if (v.contains("videos")) out.videos = Videos(v["videos"], at("videos"));
  }

 private:
  const PlatformJsonFile& f_;
};

}  // namespace

Outcomes Outcomes::Load(const std::filesystem::path& file) {
  PlatformJsonFile json(file);
  Reader reader(json);
  const auto& root = json.Root();
  // The empty path stands for the root itself. A misspelt section name is refused here instead of
  // silently leaving that section at its defaults.
  json.Object(root, "", {"signIn", "leaderboard", "antiAddiction", "rewardVideo", "platformAd"});
  Outcomes outcomes;
  if (root.contains("signIn")) reader.SignIn(root["signIn"], "signIn", outcomes.signIn);
  if (root.contains("leaderboard")) reader.Leaderboard(root["leaderboard"], "leaderboard", outcomes.leaderboard);
  if (root.contains("antiAddiction")) reader.AntiAddiction(root["antiAddiction"], "antiAddiction", outcomes.antiAddiction);
  if (root.contains("rewardVideo")) reader.RewardVideo(root["rewardVideo"], "rewardVideo", outcomes.rewardVideo);
  if (root.contains("platformAd")) reader.PlatformAd(root["platformAd"], "platformAd", outcomes.platformAd);
  return outcomes;
}

}  // namespace engine::platform
