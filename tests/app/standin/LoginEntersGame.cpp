// The headless game as `game --headless --script FILE` runs it, for scripts that go past the login
// screen before the game has its own sign-in: here the login button enters the game at once, as a
// first run without a run in progress does (the cover goes, the login screen fades out, the start
// menu fades in).
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "engine/console/Console.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "game/ui/LoginWindow.h"
#include "game/ui/UIManager.h"

int main(int argc, char** argv) {
  const CommandLine cl = CommandLine::Parse(argc, argv);
  std::ifstream script(cl.script);
  if (!script) {
    std::cerr << "cannot read the script '" << cl.script << "'\n";
    return 2;
  }
  auto session = GameSetup::Start(cl);
  engine::Scene& scene = session->GetEngine().GetScene();
  auto* ui = scene.Find("GameManager")->GetComponent<UIManager>();
  auto* login = scene.Find("Canvas/LoginWindow")->GetComponent<UI::LoginWindow>();
  login->QuilloLoginBtn->AddListener([ui, login] {
    login->ChangeBackground(false);
    login->Close();
    ui->CloseObjWindow(*ui->g);
    ui->FadeInWindow(*ui->main);
  });
  engine::Console console(scene, session->GetEngine().GetLoop(), std::cout);
  console.Run(script);
  return 0;
}
