/*
 * Hands the report's rows to the grid frame and replaces them as a whole in Mostra. The text and
 * colour methods index righe_ directly, while CodiceRiga takes a row as shown and first translates
 * it.
 */
#include "analysis/ui/ModelloRapporto.h"

#include "shell/ui/TabelloneNumeri.h"

namespace numelio {

ModelloRapporto::ModelloRapporto(QObject* parent) : ModelloTabella(parent) {}

void ModelloRapporto::Mostra(std::vector<RigaRapporto> righe) {
    righe_ = std::move(righe);
    Ricarica();
}

int32_t ModelloRapporto::CodiceRiga(int riga) const {
    // The shown position can differ from the place in righe_, so RigaDati converts it. A row
    // outside the table becomes -1 and ends as code 0.
    const int r = riga >= 0 && riga < rowCount() ? RigaDati(riga) : -1;
    return r >= 0 && r < Righe() ? righe_[static_cast<size_t>(r)].codice : 0;
}

QString ModelloRapporto::Testo(int riga, int colonna) const {
    const RigaRapporto& r = righe_[static_cast<size_t>(riga)];
    switch (colonna) {
    case 0:
        return QString::fromStdString(r.nome);
    case 1:
        return QString::fromStdString(r.valore);
    default:
        return r.ammesso ? QString() : QStringLiteral("1");
    }
}

QString ModelloRapporto::Intestazione(int colonna) const {
    static const char* testi[3] = {"Condizione", "Valore", "Errore"};
    return QString::fromUtf8(testi[colonna]);
}

QColor ModelloRapporto::ColoreSfondo(int riga, int colonna) const {
    // Just the value cell carries the state of the row; the other columns keep the frame's own
    // background.
    if (colonna != 1) return ModelloTabella::ColoreSfondo(riga, colonna);
    switch (righe_[static_cast<size_t>(riga)].fondo) {
    case FondoValore::Rosso:
        return ColoreSegnato;
    case FondoValore::Nero:
        return Qt::black;
    case FondoValore::Normale:
        break;
    }
    return ModelloTabella::ColoreSfondo(riga, colonna);
}

QColor ModelloRapporto::ColoreTesto(int riga, int colonna) const {
    // The text turns white on the black cell, where a dark text would not be readable.
    if (colonna == 1 && righe_[static_cast<size_t>(riga)].fondo == FondoValore::Nero)
        return Qt::white;
    return ModelloTabella::ColoreTesto(riga, colonna);
}

Qt::Alignment ModelloRapporto::Allineamento(int, int colonna) const {
    return colonna == 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace numelio
