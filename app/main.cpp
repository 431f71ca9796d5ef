// The game executable: parses the command line and starts the desktop front end or the headless
// console.
#include <iostream>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"

int main(int argc, char** argv) {
  CommandLine cl;
  try {
    cl = CommandLine::Parse(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "game: " << e.what() << "\n" << CommandLine::Usage();
    return 2;
  }
  if (cl.help) {
    std::cout << CommandLine::Usage();
    return 0;
  }
  return HeadlessRunner::Run(cl);
}
