/*
 * Checks the window that shows error texts one at a time, and the handler that feeds it from the
 * log. A pushed text either opens the idle window or waits in a queue, and closing one text brings
 * up the next. While opening, the window shows a placeholder and ignores its close button, so the
 * tests step the loop past 400 ms before they expect the text or a working button.
 */
#include "game/ui/ExceptionWindow.h"

#include <string>
#include <vector>

#include "game/scene/ExceptionWindowBuilder.h"
#include "game/ui/ExceptionHandler.h"
#include "tests/game/ui/UiFixture.h"

namespace {

class ExceptionWindowTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Start();
  }
  UI::ExceptionWindow& w = ExceptionWindowBuilder::Build(canvas);
  // The label's texts, each recorded once when it changes, frame by frame over `ms`.
  void Watch(double ms) {
    // Steps one frame at a time, about 4.17 ms, so that a placeholder shown only briefly is still
    // recorded. The labels carry over from one call to the next.
    for (double t = 0; t < ms; t += 1000.0 / 240) {
      Frames(1);
      if (labels.empty() || labels.back() != w.text->text) labels.push_back(w.text->text);
    }
  }
  bool CloseClickable() const { return w.closeBtn->IsInteractable(); }
  std::vector<std::string> labels;
};

TEST_F(ExceptionWindowTest, CloseButtonIsNotClickableForTheFirst400Ms) {
  w.PushExp("错误 A");
  EXPECT_TRUE(w.Owner().ActiveSelf());
  EXPECT_TRUE(w.overLayer->ActiveSelf());
  EXPECT_EQ(State(w.Owner()), "FadeIn");
  EXPECT_EQ(w.text->text, "正在获取错误信息...");
  For(390);
  EXPECT_FALSE(CloseClickable());
  w.closeBtn->OnPointerClick();  // a tap now does nothing
  EXPECT_EQ(w.GetPhase(), UI::ExceptionWindow::Phase::Opening);
  // 390 + 20 = 410 ms, just past the 400 ms limit.
  For(20);
  EXPECT_TRUE(CloseClickable());
  EXPECT_EQ(w.text->text, "错误 A");
}

TEST_F(ExceptionWindowTest, TwoTextsWithin300MsAreShownInTurnEachUntilClosed) {
  w.PushExp("错误 A");
  For(100);
  w.PushExp("错误 B");
  Watch(2000);  // nobody closes: A stays
  EXPECT_EQ(labels, (std::vector<std::string>{"正在获取错误信息...", "错误 A"}));
  EXPECT_EQ(w.Queued(), 1u);

  w.closeBtn->OnPointerClick();
  EXPECT_EQ(State(w.Owner()), "FadeOut");
  // The 600 ms have to cover the fade-out of A and the whole opening of B, whose placeholder
  // appears again before its text.
  Watch(600);
  EXPECT_EQ(labels, (std::vector<std::string>{"正在获取错误信息...", "错误 A", "正在获取错误信息...", "错误 B"}));
  EXPECT_EQ(State(w.Owner()), "FadeIn");
  EXPECT_TRUE(TakesInput(w.Owner()));
  EXPECT_TRUE(CloseClickable());

  w.closeBtn->OnPointerClick();
  For(200);
  EXPECT_EQ(w.GetPhase(), UI::ExceptionWindow::Phase::Idle);
  EXPECT_FALSE(TakesInput(w.Owner()));
  EXPECT_FALSE(TakesInput(*w.overLayer));
  EXPECT_EQ(w.Queued(), 0u);
}

TEST_F(ExceptionWindowTest, ATextPushedWhileOneShowsKeepsItsCloseButtonWorking) {
  w.PushExp("错误 A");
  For(500);
  w.PushExp("错误 B");
  EXPECT_TRUE(CloseClickable());
  EXPECT_EQ(w.text->text, "错误 A");
}

TEST_F(ExceptionWindowTest, ASecondTapDuringTheCloseDoesNotCloseTheNextText) {
  w.PushExp("错误 A");
  w.PushExp("错误 B");
  For(500);
  w.closeBtn->OnPointerClick();
  For(50);
  // Only 50 ms into the close of A, this second request has to be dropped. If it were kept, it
  // would close B as soon as B opened.
  w.Close();
  For(600);
  EXPECT_EQ(w.text->text, "错误 B");
  EXPECT_TRUE(TakesInput(w.Owner()));
  EXPECT_EQ(w.GetPhase(), UI::ExceptionWindow::Phase::Shown);
}

TEST_F(ExceptionWindowTest, HandlerReportsErrorsAssertsAndExceptionsOnly) {
  auto* handler = w.Owner().GetComponent<Utils::ExceptionHandler>();
  ASSERT_NE(handler, nullptr);
  struct Case {
    engine::LogType type;
    bool reported;
  };
  for (Case c : {Case{engine::LogType::Warning, false}, Case{engine::LogType::Log, false},
                 Case{engine::LogType::Error, true}, Case{engine::LogType::Assert, true},
                 Case{engine::LogType::Exception, true}}) {
    // A text on show has left the queue, so it is counted separately. The first report moves the
    // sum from 0 to 1 by opening the window, the later ones by lengthening the queue.
    const std::size_t before = w.Queued() + (w.GetPhase() == UI::ExceptionWindow::Phase::Idle ? 0 : 1);
    handler->Handler("坏了", "at Town.Init", c.type);
    const std::size_t after = w.Queued() + (w.GetPhase() == UI::ExceptionWindow::Phase::Idle ? 0 : 1);
    EXPECT_EQ(after - before, c.reported ? 1u : 0u) << engine::LogTypeName(c.type);
  }
  For(500);
  // Three reports were pushed, but nobody closed the first, so the Error is still the one on show.
  EXPECT_NE(w.text->text.find("错误类型:Error\r\n异常信息:坏了\r\n堆栈跟踪:at Town.Init\r\n"), std::string::npos)
      << w.text->text;
}

TEST(ExceptionReport, NamesTimeVersionTypeAndMessageOnCrLfLines) {
  engine::App::Options options;
  options.version = "1.2.3";
  // A fixed clock keeps the time the same for the report and for the expected text built from the
  // same app.
  options.now = [] { return std::chrono::system_clock::time_point{}; };
  engine::App app(options);
  const std::string report = Utils::ExceptionHandler::Report(engine::LogType::Exception, "广告启动失败");
  // With no stack trace passed, the report ends after the message line.
  EXPECT_EQ(report, "发生时间:" + app.LocalDateTimeText() + "  游戏版本:1.2.3\r\n错误类型:Exception\r\n异常信息:广告启动失败\r\n");
}

}  // namespace
