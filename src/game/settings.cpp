// Level, strategy and their arrow buttons with auto-repeat.
#include <algorithm>
#include <charconv>

#include "game/game.h"

namespace koldrix {

namespace {
constexpr uint8_t kMinLevel = 1, kMaxLevel = 8;
constexpr uint8_t kMaxStrategy = 7;
// The first wait after a press, in milliseconds. Timer2Timer then shortens the wait to
// kRepeatInterval, so a held arrow steps at 0, 800, 1100, 1400 ms and so on.
constexpr uint32_t kRepeatDelay = 800;
constexpr uint32_t kRepeatInterval = 300;
constexpr uint32_t kStillDelaying = 600;  // an interval this long means the first repeat is due
}  // namespace

// Builds "computer zoekt N zetten vooruit" in place, N being SearchDepthFor(Level); the two fixed
// parts take 30 of the 40 bytes, which leaves ten for the number.
void Game::ShowLevelHint() {
  constexpr std::string_view kHead = "computer zoekt ", kTail = " zetten vooruit";
  char text[40];
  char* end = std::copy(kHead.begin(), kHead.end(), text);
  end = std::to_chars(end, text + sizeof text, SearchDepthFor(Level)).ptr;
  end = std::copy(kTail.begin(), kTail.end(), end);
  window_.SetHint(GameControl::level, std::string_view(text, static_cast<size_t>(end - text)));
}

void Game::ShowStrategyName() { window_.SetHint(GameControl::StaticText4, StrategyNames[Strategy]); }

// Steps the strategy by delta within 0..kMaxStrategy. A step past either end changes nothing, not
// even the hall-of-fame mark. Inside Setup an Open mark stays, because no game has started;
// anywhere else, or once the mark is Earned, it is barred.
void Game::ChangeStrategy(int16_t delta) {
  const int value = Strategy + delta;
  if (value < 0 || value > kMaxStrategy) return;
  Strategy = static_cast<uint8_t>(value);
  ShowNumber(GameControl::StaticText4, value);
  ShowStrategyName();
  if (GameState != State::Setup || FameMark == FameCode::Earned) SetFameMark(FameCode::Barred);
}

// Works the same as ChangeStrategy, but for the level, which is kept within 1..8.
void Game::ChangeLevel(int16_t delta) {
  const int value = Level + delta;
  if (value < kMinLevel || value > kMaxLevel) return;
  Level = static_cast<uint8_t>(value);
  ShowNumber(GameControl::level, value);
  ShowLevelHint();
  if (GameState != State::Setup || FameMark == FameCode::Earned) SetFameMark(FameCode::Barred);
}

void Game::SetArrowsEnabled(bool enabled) {
  for (GameControl arrow : {GameControl::UpBtn, GameControl::DownBtn, GameControl::StratUp, GameControl::StratDown}) {
    window_.SetEnabled(arrow, enabled);
  }
}

// By RepeatAction: 0 strategy up, 1 strategy down, 2 level up, 3 level down.
void Game::StepSetting(int action) {
  switch (action) {
    case 0: ChangeStrategy(+1); break;
    case 1: ChangeStrategy(-1); break;
    case 2: ChangeLevel(+1); break;
    case 3: ChangeLevel(-1); break;
    default: break;
  }
}

// Tags: 1 StratUp, 2 StratDown, 3 UpBtn, 4 DownBtn; the repeat action is tag - 1.
void Game::UpDownProc(int tag) {
  // Settings stay fixed while the computer has the turn.
  if (GameState == State::ComputerTurn) return;
  if (tag < 1 || tag > 4) return;
  RepeatAction = static_cast<uint8_t>(tag - 1);
  // The press itself steps once at once; Timer2 then repeats the step after kRepeatDelay until
  // ResetTimer2 stops it.
  StepSetting(RepeatAction);
  Timer2.SetInterval(kRepeatDelay);
  Timer2.SetEnabled(true);
}

void Game::ResetTimer2() { Timer2.SetEnabled(false); }

void Game::Timer2Timer() {
  StepSetting(RepeatAction);
  if (Timer2.Interval() >= kStillDelaying) Timer2.SetInterval(kRepeatInterval);
}

void Game::UpDownKeyPress(int tag) {
  if (GameState == State::ComputerTurn) return;
  // There is no range check here: a tag outside 1..4 reaches StepSetting's default and does
  // nothing.
  StepSetting(tag - 1);
}

}  // namespace koldrix
