#pragma once
// Kills a save at each of its rename points. The save runs in a child process, which stops
// dead (no destructor, no clean-up, as a kill -9 would leave it) just before the rename point
// chosen; the test then looks at what is left on disk.

#include "common/FileTesto.h"

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace numelio::test {

namespace interruzione {
inline int punti = 0;
inline int fermataA = -1;
inline constexpr int UscitaFermata = 99;

inline void Conta(const std::filesystem::path&) {
    if (punti++ == fermataA) _exit(UscitaFermata);
}

// Runs `lavoro` in a child; its exit code, or -1 when it did not exit by itself.
inline int NelFiglio(const std::function<int()>& lavoro) {
    const pid_t pid = fork();
    if (pid == 0) _exit(lavoro());
    int stato = 0;
    if (pid < 0 || waitpid(pid, &stato, 0) != pid || !WIFEXITED(stato)) return -1;
    return WEXITSTATUS(stato);
}
} // namespace interruzione

// How many rename points a save passes. The save runs whole in a child: what it writes stays.
inline int PuntiDiRinomina(const std::function<void()>& salva) {
    return interruzione::NelFiglio([&] {
        interruzione::punti = 0;
        interruzione::fermataA = -1;
        ImpostaPuntoDiRinomina(&interruzione::Conta);
        salva();
        return interruzione::punti;
    });
}

// Runs the save in a child killed just before rename point `punto`; true when it was.
inline bool SalvaInterrotto(const std::function<void()>& salva, int punto) {
    return interruzione::NelFiglio([&] {
               interruzione::punti = 0;
               interruzione::fermataA = punto;
               ImpostaPuntoDiRinomina(&interruzione::Conta);
               salva();
               return 0;
           }) == interruzione::UscitaFermata;
}

} // namespace numelio::test
