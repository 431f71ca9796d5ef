#include "app/HeadlessRunner.h"

#include <fstream>
#include <iostream>

#include "engine/Engine.h"
#include "engine/console/Console.h"
#include "engine/log/ConsoleSink.h"
#include "engine/log/Log.h"

int HeadlessRunner::Run(const CommandLine& cl) {
  engine::Engine::Options options;
  options.contentDir = cl.contentDir.empty() ? GAME_DEFAULT_CONTENT_DIR : cl.contentDir;
  engine::Engine engine(std::move(options));
  engine.GetScene().Load();

  engine::Console console(engine.GetScene(), engine.GetLoop(), std::cout);
  if (cl.script.empty()) {
    console.Run(std::cin);
  } else {
    std::ifstream in(cl.script);
    if (!in) {
      std::cerr << "game: cannot read the script '" << cl.script << "'\n";
      return 2;
    }
    console.Run(in);
  }
  return 0;
}
