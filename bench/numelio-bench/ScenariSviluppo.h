#pragma once
// The numelio-bench scenarios of the development driver and its reduction, and of the win
// tables.

namespace numelio::bench {

// Arguments as numelio-bench got them: develop F [--numeri N] [--scansione].
int ScenarioF(int argc, char* argv[]);
// develop H [--modo M] [--numeri N] [--repeat R].
int ScenarioH(int argc, char* argv[]);
// wins G|W|P [--threads N] [--stop-after S] [--columns C].
int ScenarioVincite(int argc, char* argv[]);

} // namespace numelio::bench
