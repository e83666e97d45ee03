// numelio-bench: runs the program's core work from the command line, without windows, and
// prints one line per scenario. It links the core alone.

#include "ScenariSviluppo.h"
#include "common/StatoProgramma.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int Uso() {
    std::fprintf(stderr, "uso: numelio-bench develop SCENARIO [--threads N]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return Uso();
    const std::string comando = argv[1];
    if (comando == "develop" && argc >= 3 && std::string(argv[2]) == "F")
        return numelio::bench::ScenarioF();
    if (comando == "state") {
        numelio::StatoProgramma stato;
        std::printf("C(49,6) = %d\n", stato.ColonneIntegrali[49]);
        return 0;
    }
    return Uso();
}
