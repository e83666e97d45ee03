#pragma once
// "Gestione matrici   ...Colonne filtro:": the picker through which the filter-column editor
// and the AND/OR boards choose a file to import: the matrices of filter columns (andor/*.cac),
// the board files (andor/*.car) or the columns files of the saved systems (zuv/*.cna). Names
// show in lower case, without their extension, and open the file they were listed from. Enter
// or a double click opens the highlighted file, Delete deletes it after a question (matrices
// and board files only: a saved system is deleted from "Gestione sistemi:"), the arrows move; an
// empty row opens nothing. The picker reads no file: the caller loads the chosen one.

#include <QDialog>
#include <filesystem>

class QLineEdit;
class QPushButton;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class ElencoFileSalvati;

enum class FileFiltri { Matrici, Quadri, Sistemi };

class GestioneColFiltro : public QDialog {
    Q_OBJECT
public:
    GestioneColFiltro(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                      FileFiltri tipo, QWidget* parent = nullptr);

    // The file chosen, with its folder; empty when none was.
    const std::filesystem::path& Scelto() const { return scelto_; }

    ElencoFileSalvati* MSFGestioneS() const { return elenco_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* CommApri() const { return apri_; }
    QPushButton* CommGestione() const { return elimina_; }
    QPushButton* CommApriEsci() const { return chiudi_; }

    void Apri();
    void Elimina();
    void done(int risultato) override;

private:
    void Elenca();
    std::filesystem::path Cartella() const;
    std::string Estensione() const;

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    FileFiltri tipo_;
    std::filesystem::path scelto_;
    ElencoFileSalvati* elenco_;
    QLineEdit* text1_;
    QPushButton* apri_;
    QPushButton* elimina_;
    QPushButton* chiudi_;
};

} // namespace numelio
