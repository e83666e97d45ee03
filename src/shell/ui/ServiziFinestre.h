#pragma once
// Small services every window may use: opening a web page or document with the desktop's own
// program, the pointer on a button, the remembered place of a window, the program's own
// settings (home page, support e-mail, calculator), the calculator, the help and the sounds.

#include <QString>
#include <cstdint>
#include <string_view>

class QWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;

// Hands a web address or a file to the desktop (a failure leaves no trace).
void ApriDocumento(const QString& documento);

// Puts the mouse pointer on the centre of a button (nothing when it is not shown), as the
// windows that lead to a development do with the develop button when they close.
void CursoreSuBottone(QWidget* bottone);

// The remembered place of a window: CoordinateFinestre entries slot and slot + 1 (twips).
void RipristinaPosizione(QWidget* finestra, const StatoProgramma& stato, int slotSinistra);
void RicordaPosizione(const QWidget* finestra, StatoProgramma& stato, int slotSinistra);

// Reads the program's own settings into the state (IndirizzoSito, IndirizzoEmail,
// IndirizzoAggiornamento), with the defaults of Predefiniti.h.
void CaricaIndirizzi(StatoProgramma& stato);
// The calculator named in the settings, else the first known one found on PATH; empty when none.
QString ProgrammaCalcolatrice();
// Starts the calculator as its own process, with no shell; false when there is none.
bool AvviaCalcolatrice();

// Qt's own dialogs (file picker, page setup, colour and font choices, the standard buttons)
// speak Italian with Debian's translations of Qt; false when they are not installed.
bool CaricaTraduzioniQt();

// The pictures of the commands come from the desktop's icon theme by their freedesktop
// names; where the desktop has no theme, or its theme lacks a picture, from the Tango theme
// that the program installs.
inline constexpr const char* TemaIconeRiserva = "Tango";
void ImpostaTemaIcone();

// Opens the program's help window at the topic (a window's name); the top of the help for an
// unknown topic. Nothing opens when the program's folder has no help.
void ApriAiuto(const CartellaProgramma& cartella, const QString& argomento);
QString FileAiuto(const CartellaProgramma& cartella);

// The sounds of the end of a development and of a deleted file; they play while the program
// goes on. The volume (0 to 1) is the program's own playback volume.
void SuonoFineCalcolo(const StatoProgramma& stato, const CartellaProgramma& cartella);
void SuonoCestino(const CartellaProgramma& cartella);
void ImpostaVolume(double volume);
double Volume();

} // namespace numelio
