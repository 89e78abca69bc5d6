#pragma once

#include <string>

#include "state/HomeRecords.h"

// The words of a paradigm: its name, and its effects, the good in green and the bad in red.
namespace halcyon::ParadigmView {

std::string GetParadigmTitle(const Paradigm& model);
std::string GetParadigmEffects(const Paradigm& model);

}  // namespace halcyon::ParadigmView
