#pragma once

#include <string>

#include "state/HomeRecords.h"

namespace halcyon {

// The words of a paradigm: its name, and its effects, the good in green and the bad in red.
namespace ParadigmView {

std::string GetParadigmTitle(const Paradigm& model);
std::string GetParadigmEffects(const Paradigm& model);

}  // namespace ParadigmView
}  // namespace halcyon
