#pragma once
// The main window with the help and hall-of-fame windows connected to it, as the
// program makes them, in a fresh current directory for the hall-of-fame file.
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "app/game_hof_port.h"
#include "app/window_wiring.h"
#include "form1_fixture.h"
#include "halloffame/tform4.h"
#include "help/aboutform.h"

namespace koldrix::testing {

class ThreeWindowsTest : public Form1Test {
 protected:
  void SetUp() override {
    // The hall of fame keeps its file where the program was started.
    std::string pattern = (std::filesystem::temp_directory_path() / "koldrix-form1-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory = pattern;
    previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);

    Form1Test::SetUp();
    aboutform = std::make_unique<Taboutform>(form.get());
    hofPort = std::make_unique<GameHofPort>(game());
    form4 = std::make_unique<TForm4>(*hofPort, form.get());
    ConnectWindows(*form, *aboutform, *form4);
  }

  void TearDown() override {
    form4.reset();
    hofPort.reset();
    aboutform.reset();
    form.reset();
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }

  std::filesystem::path directory, previous;
  std::unique_ptr<Taboutform> aboutform;
  std::unique_ptr<GameHofPort> hofPort;
  std::unique_ptr<TForm4> form4;
};

}  // namespace koldrix::testing
