#pragma once
// The numelio-bench scenarios of the development driver and its reduction.

namespace numelio::bench {

int ScenarioF();

} // namespace numelio::bench
