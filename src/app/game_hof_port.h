#pragma once
// The game record and fame mark as the hall-of-fame window reads and sets them: the
// one place where the game and the hall of fame meet.
#include "game/game.h"
#include "halloffame/ports.h"

namespace koldrix {

class GameHofPort final : public HofGamePort {
 public:
  explicit GameHofPort(Game& game) : game_(game) {}

  uint8_t MoveCount() const override { return game_.MoveCount; }
  uint8_t Level() const override { return game_.Level; }
  uint8_t Strategy() const override { return game_.Strategy; }
  FameCode FameMark() const override { return game_.FameMark; }
  void SetFameMark(FameCode mark) override { game_.SetFameMark(mark); }

 private:
  Game& game_;
};

}  // namespace koldrix
