/*
 * Draws the phase once, at construction, from the random source for decoration.
 */
#include "ui/AnimationRandomStart.h"

#include "platform/Random.h"

namespace halcyon {

AnimationRandomStart::AnimationRandomStart(Node* parent) : Node(parent), _phase(Random::Decoration().Value()) {}

}  // namespace halcyon
