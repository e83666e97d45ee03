#pragma once
// The bench of the condition editors' window tests: a program folder of its own, a state with
// a column store and a forecast of twelve numbers, and the messages and the runner a
// development needs; the columns of that forecast, a development waited for, and the check of
// the overview's cells and of the condition menu's entries; the checks a count editor's "OK"
// and the development after it share.

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/EditoreConteggi.h"
#include "conditions/ui/CondizioniInGioco.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/ZUVNumelio.h"
#include "support/CartellaTemporanea.h"

#include <QMdiSubWindow>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace numelio::test {

inline constexpr int Pronostico12[12] = {3, 7, 11, 15, 19, 22, 26, 30, 34, 38, 42, 47};

struct BancoCondizioni {
    CartellaTemporanea tmp;
    CartellaProgramma cartella{tmp.Percorso()};
    MessaggiSilenziosi messaggi;
    StatoProgramma s;
    EsecutoreLavori lavori{messaggi};

    BancoCondizioni() {
        std::filesystem::create_directories(tmp / "zuv");
        s.CapacitaColonne = 10000;
        s.Memoria.Alloca(s.CapacitaColonne);
        for (int n : Pronostico12)
            s.NumeriPronostico[static_cast<size_t>(n)] = 1;
        s.OpzioneGaranzia = 1;
        s.CoperturaSistema = 100;
        s.TipoCondizione = 1;
    }
};

// Every column of the twelve numbers, each in rising order.
inline std::vector<std::array<int, 6>> ColonneDelPronostico() {
    std::vector<std::array<int, 6>> c;
    const int* p = Pronostico12;
    for (int a = 0; a < 12; ++a)
        for (int b = a + 1; b < 12; ++b)
            for (int d = b + 1; d < 12; ++d)
                for (int e = d + 1; e < 12; ++e)
                    for (int f = e + 1; f < 12; ++f)
                        for (int g = f + 1; g < 12; ++g)
                            c.push_back({p[a], p[b], p[d], p[e], p[f], p[g]});
    return c;
}

// One development, waited for: true when it completed.
inline bool SviluppaEAspetta(ControlloreCalcolo& controllore) {
    bool finito = false;
    EsitoCalcolo esito = EsitoCalcolo::Interrotto;
    if (!controllore.Sviluppa([&](EsitoCalcolo e) {
            esito = e;
            finito = true;
        }))
        return false;
    return QTest::qWaitFor([&] { return finito; }, 30000) && esito == EsitoCalcolo::Completato;
}

// The real Polish archive as the game's archive of the bench's folder.
inline void ArchivioPolonia(BancoCondizioni& b) {
    std::filesystem::create_directories(b.tmp / "vosk");
    std::filesystem::copy_file(std::filesystem::path(NUMELIO_SOURCE_DIR) /
                                   "data/archivii/polonia.cna",
                               b.tmp / "vosk/archivio2.cna");
}

// After "OK": the rows of the editor other than the one at `slot` are off.
inline void AltreRigheSpente(const EditoreConteggi& e, const TabelleCondizioni& t, int slot) {
    for (int r = 0; r < e.Righe(); ++r)
        if (e.Riga(r).slot != slot)
            QCOMPARE(t.AttivazioneCondiz[static_cast<size_t>(e.Riga(r).slot)], uint8_t(0));
}

// Every developed column's measure is among the allowed values.
inline void MisureAmmesse(const StatoProgramma& s,
                          const std::function<int(const std::array<int, 6>&)>& misura,
                          std::span<const int> ammesse, const char* nome) {
    for (int64_t r = 1; r <= s.ColonneInMemoria; ++r) {
        std::array<int, 6> x{};
        for (int k = 1; k <= 6; ++k)
            x[static_cast<size_t>(k - 1)] = s.Memoria(static_cast<int32_t>(r), k);
        QVERIFY2(std::find(ammesse.begin(), ammesse.end(), misura(x)) != ammesse.end(), nome);
    }
}

// An entry of "&Condizioni" and its cell of "Condizioni:".
struct VoceCondizioni {
    int voce;      // entry of the menu
    int col, riga; // cell of the overview
    const char* testo;
};

// The built editors' entries enabled and cells shown as such, the others greyed.
inline void VerificaVoci(ZUVNumelio& z, std::span<const VoceCondizioni> costruite,
                         std::span<const VoceCondizioni> mancanti) {
    z.CaricaCondizioniInGioco();
    auto* panoramica = qobject_cast<CondizioniInGioco*>(z.CondizioniInGioco()->widget());
    QVERIFY(panoramica);
    QTableWidget* g = panoramica->MSFlexGrid3();
    for (const VoceCondizioni& v : costruite) {
        QVERIFY2(z.Abilitato("CondProgramma(" + std::to_string(v.voce) + ")"), v.testo);
        QTableWidgetItem* it = g->item(v.riga, v.col);
        QCOMPARE(it->text(), QString::fromUtf8(v.testo));
        QVERIFY2(it->foreground().color() != QColor(Qt::gray), v.testo);
    }
    for (const VoceCondizioni& v : mancanti) {
        QVERIFY2(!z.Abilitato("CondProgramma(" + std::to_string(v.voce) + ")"), v.testo);
        QCOMPARE(g->item(v.riga, v.col)->foreground().color(), QColor(Qt::gray));
    }
}

} // namespace numelio::test
