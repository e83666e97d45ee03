// The Sistemi menu's commands and the save questions, registered with the main window: "Apri"
// (the systems manager, after the save question), "Salva", "Salva col nome", the new system and
// the questions that the main window's closing and the other commands ask; the merge, the
// operations between saved systems, the copies to and from another volume and the columns from
// and to text files.

#include "systems/ui/ComandiSistemi.h"

#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "systems/AzzeraCondizioni.h"
#include "systems/SistemaCorrente.h"
#include "systems/ui/FinestreSistemaReali.h"
#include "systems/ui/GestioneSalva.h"
#include "systems/ui/ConfrontaColonne.h"
#include "systems/ui/GestioneSistemi.h"
#include "systems/ui/Importa.h"
#include "systems/ui/ImportaDaTesto.h"
#include "systems/ui/UnisciColonne.h"

namespace numelio {

namespace {

void MostraGestioneSistemi(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    FinestreSistemaReali finestre(z);
    int DevoChiudere = 0;
    SalvareIlFile(s, c, z.Avvisi(), finestre, DevoChiudere);
    if (DevoChiudere == 1) return;
    GestioneSistemi w(s, c, z.Avvisi(), z.Lavori(), &finestre, &z);
    w.exec();
}

// The name window alone: the main window's "Salva col nome" applies its rules to the answer in
// TestoScambio and saves through "SalvaSistema".
void NomeSalvataggio(StatoProgramma& s, const CartellaProgramma&, ZUVNumelio& z) {
    GestioneSalva w(s, &z);
    w.exec();
}

} // namespace

void RegistraComandiSistemi(RegistroFinestre& registro) {
    registro.Registra(NomiFinestre::GestioneSistemi, MostraGestioneSistemi);
    registro.Registra(NomiFinestre::GestioneSalva, NomeSalvataggio);
    registro.Registra(NomiFinestre::SalvaSistema,
                      [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                          FinestreSistemaReali finestre(z);
                          // A save that did not happen stops the command that asked for it.
                          if (!SalvaSistema(s, c, z.Avvisi(), finestre)) z.SalvataggioAnnullato = 1;
                      });
    registro.Registra(NomiFinestre::AzzeraColonne,
                      [](StatoProgramma& s, const CartellaProgramma&, ZUVNumelio& z) {
                          FinestreSistemaReali finestre(z);
                          AzzeraColonne(s, finestre);
                      });
    registro.Registra(NomiFinestre::AzzeraCondizioni,
                      [](StatoProgramma& s, const CartellaProgramma&, ZUVNumelio& z) {
                          FinestreSistemaReali finestre(z);
                          AzzeraCondizioni(s, finestre);
                      });
    // The operations between saved systems and the files that leave or enter the program.
    registro.Registra(NomiFinestre::UnisciColonne,
                      [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                          FinestreSistemaReali finestre(z);
                          UnisciColonne w(s, c, z.Avvisi(), z.Lavori(), &finestre, &z);
                          w.exec();
                      });
    registro.Registra(NomiFinestre::ConfrontaColonne,
                      [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                          FinestreSistemaReali finestre(z);
                          ConfrontaColonne w(s, c, z.Avvisi(), z.Lavori(), &finestre, &z);
                          w.exec();
                      });
    registro.Registra(NomiFinestre::ImportaDaTesto,
                      [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                          FinestreSistemaReali finestre(z);
                          ImportaDaTesto w(s, c, z.Avvisi(), z.Lavori(), &finestre, &z);
                          w.exec();
                      });
    registro.Registra(NomiFinestre::Importa,
                      [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                          Importa w(s, c, z.Avvisi(), z.Lavori(), {}, &z);
                          w.exec();
                      });
    registro.Registra(NomiFinestre::EsportaColonneTesto,
                      [](StatoProgramma& s, const CartellaProgramma&, ZUVNumelio& z) {
                          EsportaColonneTesto(s, z.Avvisi(), z.Lavori(), &z);
                      });
    // The two questions report "Annulla" (and a save that failed) in SalvataggioAnnullato.
    registro.Registra(NomiFinestre::ChiediSalvaSistema,
                      [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                          FinestreSistemaReali finestre(z);
                          int annullata = 0;
                          ChiediSalvaSistema(s, c, z.Avvisi(), finestre, annullata);
                          z.SalvataggioAnnullato = annullata;
                      });
}

namespace {
[[maybe_unused]] const bool registrati = [] {
    RegistraComandiSistemi(RegistroFinestre::Programma());
    return true;
}();
} // namespace

} // namespace numelio
