#pragma once
// What the help logic needs of its window: the hidden list of stored lines and the
// text box. Lines are 8-bit (Latin-1) strings.
#include <string>
#include <string_view>

namespace koldrix {

class HelpWindowPort {
 public:
  virtual ~HelpWindowPort() = default;
  virtual int LineCount() const = 0;
  virtual std::string LineAt(int index) const = 0;
  virtual void ReplaceLine(int index, std::string_view text) = 0;
  virtual void SetMemoText(std::string_view text) = 0;
};

}  // namespace koldrix
