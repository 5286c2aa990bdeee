// helpscramble INPUT OUTPUT
// Reads the clear help text (UTF-8 within Latin-1), stores every line by the help
// window's writing rule and writes the C++ source of the window's design data.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "design_data_writer.h"
#include "help/help_scheme.h"
#include "help/help_text_source.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: helpscramble INPUT OUTPUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "helpscramble: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const koldrix::HelpTextLines text = koldrix::HelpTextFromUtf8(file);
  if (!text.Error.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], text.Error.c_str());
    return 1;
  }

  koldrix::HelpNoise noise;
  std::vector<std::string> stored;
  stored.reserve(text.Lines.size());
  for (const std::string& line : text.Lines) stored.push_back(koldrix::ScrambleLine(line, noise));

  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << koldrix::DesignDataSource(stored);
  out.close();
  if (!out) {
    std::fprintf(stderr, "helpscramble: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
