/*
 * Opens the script if one is named, starts the session, lets the console read its commands to the
 * end, and returns the exit code: 2 for an unusable script, else what afterScript gives, or 0
 * without one.
 */
#include "app/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <system_error>

#include "app/GameSetup.h"
#include "engine/Engine.h"
#include "engine/console/Console.h"

int HeadlessRunner::Run(const CommandLine& cl, const AfterScript& afterScript) {
  // The script is checked before the game is loaded: a wrong path fails at once.
  std::ifstream script;
  if (!cl.script.empty()) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on Linux, hence the separate test. With ec a failed
    // lookup does not throw; a missing path is then caught by the open below.
    if (std::filesystem::is_directory(cl.script, ec)) {
      std::cerr << "game: the script '" << cl.script << "' is a folder, not a file of commands\n";
      return 2;
    }
    script.open(cl.script);
    if (!script) {
      std::cerr << "game: cannot read the script '" << cl.script << "'\n";
      return 2;
    }
  }
  auto session = GameSetup::Start(cl);
  engine::Engine& engine = session->GetEngine();

  engine::Console console(engine.GetScene(), engine.GetLoop(), std::cout);
  console.Run(cl.script.empty() ? std::cin : script);
  return afterScript ? afterScript(engine) : 0;
}
