/*
 * Runs a line-based script against a live scene. Run reads lines until quit, the end of input or
 * an application quit, and Execute splits each into a command word and one trimmed argument string
 * for the matching handler. Handlers look objects up by path and print either a result or an error
 * line. The console also touches engine-wide state, adding a log sink for its lifetime and
 * replacing the random source on demand, so its destructor has to undo both.
 */
#include "engine/console/Console.h"

#include <charconv>
#include <limits>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/fsm/StateMachine.h"
#include "engine/input/Raycaster.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/TextLabel.h"

namespace engine {
namespace {

// A count of digits only; one too large for `out` is made the largest, which every bound refuses.
bool ParseCount(const std::string& s, long long& out) {
  // Signs and points are refused here: from_chars would accept "-5", and would stop at the point
  // of "1.5" and still report success.
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // On overflow from_chars leaves `out` unchanged, so without this "99999999999999999999" would
  // run as the caller's starting 0.
  if (ec == std::errc::result_out_of_range) out = std::numeric_limits<long long>::max();
  return true;
}

// Also drops the carriage return that getline leaves on a CRLF line; a string of blanks alone
// comes back empty.
std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

void PrintObject(std::ostream& out, const Scene& scene, GameObject& o) {
  out << o.IndexedPath() << " [";
  bool first = true;
  for (const auto& c : o.Components()) {
    out << (first ? "" : ", ") << c->TypeName();
    first = false;
  }
  out << "] " << (o.ActiveInHierarchy() ? "active" : "inactive");
  if (auto* b = o.GetComponent<Button>(); b && b->IsInteractable() && Raycaster::WouldReceiveClick(scene, o))
    out << " clickable";
  if (auto* g = o.GetComponent<CanvasGroup>()) out << fmt::format(" alpha={:.2f}", g->alpha);
  if (auto* sl = o.GetComponent<Slider>()) out << fmt::format(" value={:.4f}", sl->Value());
  if (auto* im = o.GetComponent<Image>()) {
    if (!im->spritePath.empty()) out << " sprite=\"" << im->spritePath << "\"";
    if (im->fillAmount < 1) out << fmt::format(" fill={:.4f}", im->fillAmount);
  }
  if (auto* m = o.GetComponent<fsm::StateMachine>()) {
    // Stopped is asked first; a machine neither stopped nor in a state prints no state at all.
    if (m->Stopped())
      out << " state=stopped";
    else if (const std::string* state = m->CurrentState())
      out << " state=\"" << *state << "\"";
  }
  if (auto* a = o.GetComponent<AudioSource>()) {
    if (!a->clip.empty()) out << " clip=\"" << a->clip << "\"";
    out << (a->IsPlaying() ? " playing" : " stopped") << (a->Mute() ? " muted" : "");
  }
  if (auto* t = o.GetComponent<TextLabel>(); t && t->enabled) {
    std::string text = t->text;
    // Keeps a label of several lines on one output line. Searching again from p is enough, since
    // the two characters put there are neither CR nor LF.
    for (std::size_t p = text.find_first_of("\r\n"); p != std::string::npos; p = text.find_first_of("\r\n", p))
      text.replace(p, 1, text[p] == '\r' ? "\\r" : "\\n");
    out << " \"" << text << "\"";
  }
  out << "\n";
}

void PrintTree(std::ostream& out, const Scene& scene, GameObject& o) {
  PrintObject(out, scene, o);
  for (std::size_t i = 0; i < o.ChildCount(); ++i) PrintTree(out, scene, *o.Child(i));
}

bool QuitAsked() { return App::HasCurrent() && App::Current().QuitRequested(); }

}  // namespace

Console::Console(Scene& scene, Loop& loop, std::ostream& out)
    : scene_(scene), loop_(loop), out_(out), pointer_(scene), log_(std::make_shared<CaptureSink>()) {
  Log::AddSink(log_);
}

Console::~Console() {
  StopScripting();
  Log::RemoveSink(log_);
}

void Console::Run(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    if (!Execute(line)) break;
    if (QuitAsked()) {
      // The game quits at once, as it would on a phone: the rest of the script is not read.
      out_ << "the game quit\n";
      break;
    }
  }
  out_.flush();
}

std::string Console::Help() {
  return fmt::format(
      "frames N        advance N frames (0 to {}) with their fixed steps\n"
      "wait MS         advance MS milliseconds of game time (0 to {}, 24 hours)\n"
      "click PATH      click the object at PATH as a player would\n"
      "type PATH TEXT  put TEXT into the input field at PATH\n"
      "tree [PATH]     print the objects under PATH (the whole scene without PATH)\n"
      "log             print the log lines written since the last 'log'\n"
      "draws N N ...   queue scripted integer draws for the game; 'draws' counts those left, 'draws off' ends them\n"
      "help            print this list\n"
      "quit            stop reading\n",
      kMaxFrames, kMaxWaitMs);
}

void Console::Error(const std::string& message) { out_ << "error: " << Log::EscapeNonUtf8(message) << "\n"; }

bool Console::Execute(const std::string& raw) {
  std::string line = Trim(raw);
  if (line.empty() || line[0] == '#') return true;
  std::istringstream words(line);
  std::string command;
  words >> command;
  std::string rest;
  // The remainder stays one string, so blanks inside paths and typed text survive.
  std::getline(words, rest);
  rest = Trim(rest);

  if (command == "quit") return false;
  if (command == "frames" || command == "wait") {
    const bool frames = command == "frames";
    const long long bound = frames ? kMaxFrames : kMaxWaitMs;
    long long n = 0;
    if (!ParseCount(rest, n)) {
      Error(fmt::format("{}: expected a whole number from 0 to {}, got '{}'", command, bound, rest));
    } else if (n > bound) {
      Error(fmt::format("{}: at most {} {} at a time, got '{}'", command, bound, frames ? "frames" : "ms", rest));
    } else if (frames) {
      // The bound check makes the narrowing to int lossless. QuitAsked goes along so that a quit
      // during a long run can be noticed.
      loop_.RunFrames(static_cast<int>(n), QuitAsked);
    } else {
      loop_.RunFor(static_cast<double>(n), QuitAsked);
    }
  } else if (command == "help") {
    out_ << Help();
  } else if (command == "click") {
    Click(rest);
  } else if (command == "type") {
    auto space = rest.find(' ');
    // The first blank ends the path: "A/B hello world" gives "A/B" and "hello world", while "A/B"
    // alone gives an empty text. A path containing a blank cannot be used here.
    Type(rest.substr(0, space), space == std::string::npos ? std::string() : rest.substr(space + 1));
  } else if (command == "tree") {
    Tree(rest);
  } else if (command == "log") {
    PrintLog();
  } else if (command == "draws") {
    Draws(rest);
  } else {
    Error("unknown command '" + command + "'");
  }
  out_.flush();
  return true;
}

void Console::Tree(const std::string& path) {
  if (path.empty()) {
    for (std::size_t i = 0; i < scene_.Root().ChildCount(); ++i) PrintTree(out_, scene_, *scene_.Root().Child(i));
    return;
  }
  GameObject* o = scene_.Find(path);
  if (!o) return Error("tree: no object at '" + path + "'");
  PrintTree(out_, scene_, *o);
}

// Refuses, with the reason, what would make a tap miss, and only then sends one through the
// pointer. The checks go from the object itself to what lies over it, so the message names the
// nearest cause.
void Console::Click(const std::string& path) {
  if (path.empty()) return Error("click: no path given");
  GameObject* o = scene_.Find(path);
  if (!o) return Error("click: no object at '" + path + "'");
  if (!o->ActiveInHierarchy()) return Error("click: '" + path + "' is inactive");
  if (!Raycaster::Reachable(*o)) return Error("click: '" + path + "' lets presses through (its canvas group)");
  GameObject* wanted = Raycaster::HandlerFor(o);
  if (!wanted) return Error("click: '" + path + "' has nothing to click");
  Vec2 at = o->WorldRect().Center();
  GameObject* hit = Raycaster::Hit(scene_, at);
  // Handlers are compared, not objects: the hit may be a different object as long as its presses
  // go to the same handler.
  if (Raycaster::HandlerFor(hit) != wanted) {
    if (hit) return Error("click: '" + path + "' is covered by '" + hit->IndexedPath() + "'");
    return Error("click: nothing at the place of '" + path + "' takes presses");
  }
  if (auto* b = wanted->GetComponent<Button>(); b && !b->IsInteractable())
    return Error("click: '" + path + "' is not interactable");
  // Tapping the place instead of calling the button sends the click through the pointer input, as
  // for a player.
  pointer_.Tap(at);
  out_ << "clicked " << path << "\n";
}

void Console::Type(const std::string& path, const std::string& text) {
  if (path.empty()) return Error("type: no path given");
  GameObject* o = scene_.Find(path);
  if (!o) return Error("type: no object at '" + path + "'");
  auto* field = o->GetComponent<InputField>();
  if (!field) return Error("type: '" + path + "' has no input field");
  // Setting the text bypasses the pointer, so whether a press could get there has to be asked
  // explicitly.
  if (!field->interactable || !Raycaster::WouldReceiveClick(scene_, *o))
    return Error("type: input cannot reach '" + path + "'");
  field->SetText(text);
  out_ << "typed " << path << "\n";
}

void Console::PrintLog() {
  for (const auto& l : log_->Take()) out_ << LogTypeName(l.type) << ": " << l.message << "\n";
}


// Compares addresses only: once another source is installed, scripted_ may point to a destroyed
// object and must not be followed.
bool Console::Scripting() const { return scripted_ && &Random::Source() == scripted_; }

void Console::StopScripting() {
  // Someone else may have installed a source since: that one is left alone.
  if (Scripting()) Random::Install(std::move(unscripted_));
  // Where another source has taken over, this discards the one set aside when scripting began.
  unscripted_.reset();
  scripted_ = nullptr;
}

void Console::Draws(const std::string& args) {
  if (args == "off") {
    StopScripting();
    out_ << "draws off\n";
    return;
  }
  std::vector<int> values;
  std::istringstream words(args);
  for (std::string word; words >> word;) {
    int v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // "3x" parses as 3 but stops early, which the second test catches; the first catches words
    // without a number and values beyond int.
    if (ec != std::errc() || end != word.data() + word.size())
      return Error("draws: '" + word + "' is not a whole number (nothing was queued)");
    values.push_back(v);
  }
  // The first numbers switch the source and later calls add to the same queue: "draws 4 7" and
  // then "draws 2" leave 3 if the game drew none in between.
  if (!values.empty() && !Scripting()) {
    auto source = std::make_unique<ScriptedSource>();
    scripted_ = source.get();
    unscripted_ = Random::Install(std::move(source));
  }
  for (int v : values) scripted_->Int(v);
  // Reached when no numbers were given and no script is running; it also keeps the last line from
  // following a null or stale pointer.
  if (!Scripting()) {
    out_ << "draws off\n";
    return;
  }
  out_ << "draws left: " << scripted_->Remaining() << "\n";
}

}  // namespace engine
