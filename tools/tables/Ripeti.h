#pragma once
// The replay of a searched table's chain. Every file of a searched table lists, in comment
// lines "# trovata da: numelio-tabelle ...", the commands that found it, from nothing or from
// tables of the data folder: each step with its seed and its count of steps, the file written
// left out and the file of the step before named "<la tabella precedente>". The replay runs the
// steps in a temporary folder, in order, and compares the file they end with, byte for byte,
// with the one in the data. Paths in the steps are taken from the folder the replay runs in,
// the root of the repository.

#include <string>
#include <vector>

namespace numelio::tavole {

// The steps of a chain, each as the arguments of numelio-tabelle (the file written is
// "<la tabella precedente>" where a step names it); empty when the text records none.
std::vector<std::vector<std::string>> PassiCatena(const std::string& testo);

// numelio-tabelle ripeti <file>...: 0 when every chain gives its file again.
int RipetiCatene(const std::vector<std::string>& argomenti);

} // namespace numelio::tavole
