#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
  // The device speaks English, whatever the machine that runs the tests speaks.
  setenv("LC_ALL", "C", /*replace=*/1);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
