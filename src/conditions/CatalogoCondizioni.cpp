#include "conditions/CatalogoCondizioni.h"

#include "conditions/TipiCondizione.h"

#include <array>

namespace numelio {

namespace {

// How the catalogue opens the editor of a kind's slot: with a fixed code, with the slot less a
// fixed amount, or without storing a code; or not at all, for a kind it does not offer.
enum class Apertura : uint8_t { NonOfferto, Fisso, Meno, Nessuno };

struct VoceCatalogo {
    Tipo tipo;
    Apertura apertura;
    int16_t valore = 0; // the fixed code, or what is taken off the slot
};

constexpr VoceCatalogo F(Tipo t, int codice) {
    return {t, Apertura::Fisso, static_cast<int16_t>(codice)};
}
constexpr VoceCatalogo M(Tipo t, int meno = 0) {
    return {t, Apertura::Meno, static_cast<int16_t>(meno)};
}
constexpr VoceCatalogo X(Tipo t) {
    return {t, Apertura::Nessuno};
}
constexpr VoceCatalogo No(Tipo t) {
    return {t, Apertura::NonOfferto};
}

// One row per kind, in the kinds' order.
constexpr std::array<VoceCatalogo, NumeroTipi> Voci = {{
    No(Tipo::Filtri),
    F(Tipo::Pari, 1),
    F(Tipo::Dispari, 3),
    M(Tipo::Consecutivi),
    M(Tipo::Simmetrie),
    F(Tipo::Gemelli, 12),
    F(Tipo::Ponte, 13),
    M(Tipo::Interruzioni),
    F(Tipo::DistanzePariDispari, 19),
    F(Tipo::Gruppi, 21),
    F(Tipo::Sequele, 23),
    F(Tipo::VorticeDiretto, 34),
    F(Tipo::VorticeInverso, 36),
    M(Tipo::Sequenze),
    X(Tipo::DecineDifferenti),
    F(Tipo::ConfrontoVincenti, 46),
    M(Tipo::ConsecutiviPronostico),
    F(Tipo::SchemiPariDispari, 51),
    X(Tipo::UnitaDifferenti),
    F(Tipo::ConsecutiviTotMax, 63),
    No(Tipo::RitardiVari),
    X(Tipo::DecUniDiff),
    No(Tipo::CifraPosizione),
    F(Tipo::Resti, 1),
    M(Tipo::DiffSomme, 108),
    F(Tipo::NumeroCifre, 1),
    M(Tipo::Somma, 110),
    M(Tipo::Distanza, 114),
    M(Tipo::Casella, 118),
    M(Tipo::Baricentro, 124),
    M(Tipo::DecineUnita, 128),
    F(Tipo::PresenzaCifra, 1),
    X(Tipo::Ambata),
    No(Tipo::RitardoAmbi),
    No(Tipo::Picchetto),
    M(Tipo::DistTraNumeri, 144),
}};

constexpr bool InPasso() {
    for (size_t i = 0; i < NumeroTipi; ++i)
        if (Voci[i].tipo != static_cast<Tipo>(i)) return false;
    return true;
}
static_assert(InPasso(), "one catalogue row per kind, in the kinds' order");

struct NomePunti {
    int16_t slot;
    std::string_view nome;
};
// The names the point-board window writes its own way.
constexpr NomePunti NomiPunti[] = {
    {8, "Consecutivi 2  P.n"}, {17, "Interruzioni Dispari"}, {35, "Bracci diretto"},
    {37, "Bracci inverso"},    {119, "1° Casella"},          {120, "2° Casella"},
    {121, "3° Casella"},       {122, "4° Casella"},          {123, "5° Casella"},
    {124, "6° Casella"},
};

const VoceCatalogo* VoceDi(int slot) {
    const DescrizioneTipo* d = TipoDelloSlot(slot);
    if (d == nullptr || slot < 1) return nullptr;
    const VoceCatalogo& v = Voci[static_cast<size_t>(d->tipo)];
    return v.apertura == Apertura::NonOfferto ? nullptr : &v;
}

} // namespace

bool SlotNelCatalogo(int slot) {
    return VoceDi(slot) != nullptr;
}

std::string_view NomeNelCatalogo(int slot, ElencoCatalogo elenco) {
    if (!SlotNelCatalogo(slot)) return {};
    if (elenco == ElencoCatalogo::Punti)
        for (const NomePunti& n : NomiPunti)
            if (n.slot == slot) return n.nome;
    const DescrizioneTipo& d = *TipoDelloSlot(slot);
    return d.nomi[static_cast<size_t>(slot - d.primoSlot)];
}

std::optional<EditoreCatalogo> EditoreDelCatalogo(int slot) {
    const VoceCatalogo* v = VoceDi(slot);
    if (v == nullptr) return std::nullopt;
    EditoreCatalogo e;
    e.finestra = TipoDelloSlot(slot)->finestra;
    if (v->apertura == Apertura::Fisso) e.TipoCondizione = v->valore;
    if (v->apertura == Apertura::Meno) e.TipoCondizione = slot - v->valore;
    return e;
}

} // namespace numelio
