/*
 * Turns argv into a CommandLine value and holds the help text. Parse walks the arguments once from
 * left to right, setting flags directly and taking a following argument where an option needs one.
 * Bad input ends in std::invalid_argument, so a caller gets a complete result or none. Parse opens
 * no files and checks no paths; it stores them as given.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <stdexcept>

namespace {

// The whole text has to be digits: from_chars takes no leading space, plus sign or, for an
// unsigned type, minus sign. "12a" stops at the 'a', so end falls short of the text's end;
// 18446744073709551616 is one too large and sets ec.
std::uint64_t Seed(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("--seed needs a whole number from 0 to 18446744073709551615, got '" + text + "'");
  return seed;
}

}  // namespace

// A repeated option overwrites its earlier value. The seed rule is tested after the loop, so
// "--seed 5 --headless" and the reverse order are both accepted.
CommandLine CommandLine::Parse(int argc, char** argv) {
  CommandLine cl;
  // Takes i by reference and moves it onto the value, so the loop's own ++i then steps past it.
  // The value is taken as it stands, even when it begins with dashes.
  auto value = [&](int& i, const std::string& flag) -> std::string {
    if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") cl.help = true;
    else if (a == "--headless") cl.headless = true;
    else if (a == "--check-content") cl.checkContent = true;
    else if (a == "--script") cl.script = value(i, a);
    else if (a == "--content") cl.contentDir = value(i, a);
    else if (a == "--save-dir") cl.saveDir = value(i, a);
    else if (a == "--screenshot") cl.screenshot = value(i, a);
    else if (a == "--font") cl.font = value(i, a);
    else if (a == "--platform") cl.platform = value(i, a);
    else if (a == "--seed") cl.seed = Seed(value(i, a));
    else throw std::invalid_argument("unknown option '" + a + "'");
  }
  // The window draws as in play; a seed is for the console and its pictures.
  if (cl.seed && !cl.headless && cl.screenshot.empty() && !cl.checkContent)
    throw std::invalid_argument("--seed works only with --headless or --screenshot");
  return cl;
}

// Parse does not read this text, so an option added there has to be described here by hand.
std::string CommandLine::Usage() {
  return "usage: game [--check-content] [--headless] [--script FILE] [--content DIR] [--save-dir DIR] [--screenshot FILE] [--font FILE]\n"
         "            [--platform FILE] [--seed N]\n"
         "  without --headless the game opens its window\n"
         "  --headless        run the automation console on the virtual clock (commands from stdin or --script)\n"
         "  --check-content   load every table of the content folder, print each error and warning; exit 0 only\n"
         "                    when there is no error\n"
         "  --script FILE     read console commands from FILE\n"
         "  --content DIR     the content folder (default: the build's content/)\n"
         "  --save-dir DIR    the folder of the save file\n"
         "  --screenshot FILE after the script, draw the current frame into a PNG file (no display needed;\n"
         "                    runs headless) and name the missing pictures drawn as placeholders\n"
         "  --font FILE       the Chinese text font (default: $GAME_FONT, else Debian's fonts-noto-cjk)\n"
         "  --platform FILE   what the game platform's stand-ins answer (JSON; settings/README.md lists the\n"
         "                    keys); without it every sign-in and check succeeds\n"
         "  --seed N          (with --headless or --screenshot) every draw comes from one generator seeded with\n"
         "                    N, so a script repeats exactly; without it the game draws as in play\n";
}
