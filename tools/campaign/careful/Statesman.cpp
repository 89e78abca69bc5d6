#include "Statesman.h"

namespace halcyon::campaign {

void Statesman::Deal(Table& /*table*/) {}

}  // namespace halcyon::campaign
