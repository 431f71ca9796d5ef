#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What the executable was asked to do.
struct CommandLine {
  bool help = false;
  bool headless = false;
  bool checkContent = false;  // --check-content: load every table of the content folder and report
  std::string script;      // --script FILE: commands for the headless console (else standard input)
  std::string contentDir;  // --content DIR
  std::string saveDir;     // --save-dir DIR
  std::string screenshot;  // --screenshot FILE
  std::string font;        // --font FILE: the Chinese text font (else GAME_FONT, else Debian's)
  std::string platform;    // --platform FILE: what the platform's stand-ins answer (else all succeeds)
  std::optional<std::uint64_t> seed;  // --seed N: every draw from one generator seeded with N (headless)

  static CommandLine Parse(int argc, char** argv);
  static std::string Usage();
};
