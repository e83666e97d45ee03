#pragma once
// The bench of the filter-column windows' tests (the filter-column editor and the AND/OR
// boards): the condition editors' bench with the folders the boards' files live in, messages
// answered in turn, the live development and the services a window is handed; the draws in
// play written as each test wants them; clicks on a grid's cell; the list's texts and the
// developed columns read back.

#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "filters/ui/StrumentiColonneFiltro.h"
#include "support/BancoCondizioni.h"
#include "systems/FileColonne.h"

#include <QTableView>
#include <QtTest>
#include <array>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace numelio::test {

// Answers the questions in turn (then "No") and keeps the titles and the last lines shown.
class RisposteFiltri : public Messaggi {
public:
    int Avviso(int, const std::string& titolo, const RigheAvviso& righe) override {
        titoli.push_back(titolo);
        ultime = righe;
        if (risposte.empty()) return 2;
        const int r = risposte.front();
        risposte.pop_front();
        return r;
    }
    std::deque<int> risposte;
    std::vector<std::string> titoli;
    RigheAvviso ultime;
};

struct BancoFiltri : BancoCondizioni {
    RisposteFiltri risposte;
    ControlloreCalcolo controllore{s, cartella, risposte, lavori};
    bool azzerate = false, modificate = false;

    BancoFiltri() {
        std::filesystem::create_directories(tmp / "andor");
        std::filesystem::create_directories(tmp / "vosk");
    }
    ServiziColonneFiltro Servizi(bool immediato = false) {
        ServiziColonneFiltro sv;
        sv.messaggi = &risposte;
        if (immediato) sv.controllore = &controllore;
        sv.condizioniModificate = [this] { modificate = true; };
        sv.azzeraColonne = [this] {
            azzerate = true;
            AzzeraColonne(s);
        };
        return sv;
    }
    // `n` draws in play: line k holds the six numbers and the seventh (0: none) that `numeri(k)`
    // gives, in the year 2019 + k / 10.
    void ScriviEstrazioni(int n, const std::function<std::array<int, 7>(int)>& numeri) {
        std::string t;
        for (int k = 1; k <= n; ++k) {
            const std::array<int, 7> e = numeri(k);
            char riga[40];
            std::snprintf(riga, sizeof riga, "%02d-%02d-%02d-%02d-%02d-%02d%02d01-01-%04d\r\n",
                          e[0], e[1], e[2], e[3], e[4], e[5], e[6], 2019 + k / 10);
            t += riga;
        }
        tmp.Scrivi("vosk/archivio2.cna", t);
        s.EstrazioniInGioco = n;
    }
};

inline QPoint Centro(QTableView* v, int r, int c) {
    return v->visualRect(v->model()->index(r, c)).center();
}

inline void Clic(QTableView* v, int r, int c, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(v->viewport(), b, {}, Centro(v, r, c));
    QTest::mouseRelease(v->viewport(), b, {}, Centro(v, r, c));
}

// The text of a list cell, rows from 1.
template <class Finestra> QString Testo(Finestra& w, int riga, int colonna) {
    return w.MSFGrande()->model()->index(riga - 1, colonna).data().toString();
}

// The columns the development left in memory.
inline std::vector<std::array<int, 6>> Sviluppate(const StatoProgramma& s) {
    std::vector<std::array<int, 6>> c;
    for (int64_t r = 1; r <= s.ColonneInMemoria; ++r) {
        std::array<int, 6> col{};
        for (int k = 1; k <= 6; ++k)
            col[static_cast<size_t>(k - 1)] = s.Memoria(static_cast<int32_t>(r), k);
        c.push_back(col);
    }
    return c;
}

} // namespace numelio::test
