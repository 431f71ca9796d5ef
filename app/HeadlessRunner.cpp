#include "app/HeadlessRunner.h"

#include <fstream>
#include <iostream>

#include "app/GameSetup.h"
#include "engine/Engine.h"
#include "engine/console/Console.h"
#include "engine/log/ConsoleSink.h"
#include "engine/log/Log.h"

int HeadlessRunner::Run(const CommandLine& cl, const AfterScript& afterScript) {
  auto session = GameSetup::Start(cl);
  engine::Engine& engine = session->GetEngine();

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
  return afterScript ? afterScript(engine) : 0;
}
