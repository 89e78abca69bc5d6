#pragma once

#include <map>
#include <string>

#include "state/Content.h"
#include "support/SandboxTest.h"

namespace halcyon {

// A data folder with one small city, whose files a test may change before it loads them.
class SmallContentTest : public SandboxTest {
 protected:
  SmallContentTest();

  Content Load() const;

  // By their path in the data folder.
  std::map<std::string, std::string> _files;
};

// The text with the first occurrence replaced. The test fails if there is none.
std::string Replaced(std::string text, std::string_view from, std::string_view to);

}  // namespace halcyon
