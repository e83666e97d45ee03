#pragma once
// The numelio-bench scenario of the slip run.

namespace numelio::bench {

// Arguments as numelio-bench got them: slips [--repeat R].
int ScenarioSchedine(int argc, char* argv[]);

} // namespace numelio::bench
