#pragma once
// The printouts the windows make through EasyPrint: the statistics table of a value-set
// condition editor, the picture of the distribution chart ("Distribuzione segni:") and the
// picture of the developed system's condition statistics ("Condizioni sul sistema in corso:").

#include "common/TabellaTesti.h"
#include "print/DocumentoStampa.h"

#include <string>
#include <vector>

namespace numelio {

class EasyPrint;

// A printed row of the statistics table: cells 0 to 6 left-aligned in 10 characters, cell 7
// without its blanks, between the frame's bars (a missing cell prints as blanks).
std::string RigaStampaStatistiche(const std::vector<std::string>& celle);

// Records the table's value rows (in the order shown) on A4 pages of 90 rows, with the heading
// and the column titles of its own, and ends the document (which opens the preview).
void StampaStatistiche(EasyPrint& ep, const TabellaTesti& tabella, const std::string& versione);

// The date as "dddd d mmmm  yyyy" in Italian: "martedì 5 marzo  2024".
std::string DataItalianaEstesa(int anno, unsigned mese, unsigned giorno);

// Records the captured chart with the system's name and the date over it, and ends the
// document.
void StampaDistribuzioneSegni(EasyPrint& ep, const Immagine& figura, const std::string& NomeSistema,
                              const std::string& data);

// Records the captured statistics window of the developed system with the system's name and
// the date over it, and ends the document.
void StampaCondizioniSistema(EasyPrint& ep, const Immagine& figura, const std::string& NomeSistema,
                             const std::string& data);

// Records the captured win graph with the system's name and the date over it, and ends the
// document.
void StampaGraficoVincite(EasyPrint& ep, const Immagine& figura, const std::string& NomeSistema,
                          const std::string& data);

} // namespace numelio
