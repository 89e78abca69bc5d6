/*
 * Clears a dying service's entries from the registry, and words the complaint when a lookup finds
 * none.
 */
#include "core/GameSystem.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Log.h"

namespace halcyon {
namespace {

std::string MissingMessage(const std::type_info& type) {
  // The demangler allocates with malloc, hence free. On failure it gives null, and the raw type
  // name stands in.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return std::string("System is missing: ") + (name ? name.get() : type.name());
}

}  // namespace

GameSystem::~GameSystem() {
  // An entry since taken over by another service is left alone.
  for (const Withdrawal withdraw : _withdrawals) withdraw(*this);
}

void GameSystem::WarnMissing(const std::type_info& type) { Log::Warning(MissingMessage(type)); }

void GameSystem::FailMissing(const std::type_info& type) { throw std::logic_error(MissingMessage(type)); }

}  // namespace halcyon
