/*
 * Serves a derived model's rows to the view through a permutation, ordine_, that maps each shown
 * row to its natural one. Everything that takes a view row goes through RigaDati(), while the
 * virtual methods receive natural rows. Ordina() rebuilds the permutation and OrdineNaturale()
 * drops it, both moving the view's persistent indexes along; Ricarica() drops it with a full
 * reset. After the number of rows changes, Ricarica() must run before the next sort, since
 * Ordina() sizes its arrays by the current count.
 */
#include "shell/ui/ModelloTabella.h"

#include <QFont>
#include <algorithm>
#include <numeric>

namespace numelio {

// "2,00" becomes "2.00" and gives 2. A thousands point is not understood: "1.234,5" becomes
// "1.234.5", which does not parse and gives 0.
double NumeroDelTesto(const QString& testo) {
    QString t = testo.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

ModelloTabella::ModelloTabella(QObject* parent) : QAbstractTableModel(parent) {}

int ModelloTabella::rowCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : Righe();
}

int ModelloTabella::columnCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : Colonne();
}

// With no permutation, or a row outside it, the number comes back unchanged, so the caller checks
// the range as data() does.
int ModelloTabella::RigaDati(int rigaMostrata) const {
    if (rigaMostrata >= 0 && static_cast<size_t>(rigaMostrata) < ordine_.size())
        return ordine_[static_cast<size_t>(rigaMostrata)];
    return rigaMostrata;
}

QString ModelloTabella::TestoMostrato(int rigaMostrata, int colonna) const {
    return Testo(RigaDati(rigaMostrata), colonna);
}

QVariant ModelloTabella::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid() || i.row() >= Righe() || i.column() >= Colonne()) return {};
    const int r = RigaDati(i.row()), c = i.column();
    // Checked again after the mapping, because ordine_ may still name a row that the derived model
    // no longer has.
    if (r < 0 || r >= Righe()) return {};
    switch (ruolo) {
    case Qt::DisplayRole:
        return Testo(r, c);
    case RuoloChiave:
        return Chiave(r, c);
    case Qt::TextAlignmentRole:
        return static_cast<int>(Allineamento(r, c));
    case Qt::ForegroundRole: {
        const QColor colore = ColoreTesto(r, c);
        // An invalid colour means "none" and becomes an empty value, which leaves the view its own
        // palette.
        return colore.isValid() ? QVariant(colore) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor colore = ColoreSfondo(r, c);
        return colore.isValid() ? QVariant(colore) : QVariant();
    }
    case Qt::FontRole:
        if (Grassetto(r, c)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant ModelloTabella::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (ruolo != Qt::DisplayRole) return QAbstractTableModel::headerData(sezione, o, ruolo);
    if (o == Qt::Horizontal) return Intestazione(sezione);
    // Numbers the places, not the natural rows: after a sort the side headings still read 1, 2, 3
    // from the top.
    return sezione + 1;
}

QString ModelloTabella::Intestazione(int) const {
    return {};
}
double ModelloTabella::Chiave(int riga, int colonna) const {
    return NumeroDelTesto(Testo(riga, colonna));
}
QColor ModelloTabella::ColoreTesto(int, int) const {
    return {};
}
QColor ModelloTabella::ColoreSfondo(int, int) const {
    return {};
}
bool ModelloTabella::Grassetto(int, int) const {
    return false;
}
Qt::Alignment ModelloTabella::Allineamento(int, int) const {
    return Qt::AlignCenter;
}
bool ModelloTabella::FissaInFondo(int) const {
    return false;
}

// With keys 5, 2, 9 in rows 0 to 2 and row 3 fixed at the bottom, an ascending sort gives ordine_
// = {1, 0, 2, 3} and a descending one {2, 0, 1, 3}.
void ModelloTabella::Ordina(int colonna, bool discendente) {
    const int n = Righe();
    if (colonna < 0 || colonna >= Colonne() || n == 0) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList prima = persistentIndexList();
    // Starting from the order now shown, not the natural one, lets sorts build on each other:
    // sorting by one column and then by another leaves ties of the second in the order of the
    // first.
    std::vector<int> vecchio(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        vecchio[static_cast<size_t>(r)] = RigaDati(r);
    std::vector<int> mobili, fisse;
    for (int r : vecchio)
        (FissaInFondo(r) ? fisse : mobili).push_back(r);
    // Each key is computed once per row, since by default it means building and parsing a text,
    // too much to repeat at every comparison. The entries of fixed rows stay 0 and are not read.
    std::vector<double> chiavi(static_cast<size_t>(n));
    for (int r : mobili)
        chiavi[static_cast<size_t>(r)] = Chiave(r, colonna);
    std::stable_sort(mobili.begin(), mobili.end(), [&](int a, int b) {
        const double x = chiavi[static_cast<size_t>(a)], y = chiavi[static_cast<size_t>(b)];
        // Descending compares with > instead of reversing an ascending result, which would also
        // turn round the rows with equal keys.
        return discendente ? x > y : x < y;
    });
    std::sort(fisse.begin(), fisse.end());
    ordine_ = std::move(mobili);
    ordine_.insert(ordine_.end(), fisse.begin(), fisse.end());
    // Indexes held by the view (the current cell, the selection) follow their rows.
    std::vector<int> posto(static_cast<size_t>(n));
    // posto is the inverse of ordine_: for {1, 0, 2, 3}, natural row 1 is now at place 0 and
    // natural row 0 at place 1.
    for (int r = 0; r < n; ++r)
        posto[static_cast<size_t>(ordine_[static_cast<size_t>(r)])] = r;
    // Each held index goes from its old place to the natural row through vecchio, then to the new
    // place through posto.
    QModelIndexList dopo;
    for (const QModelIndex& i : prima)
        dopo << index(posto[static_cast<size_t>(vecchio[static_cast<size_t>(i.row())])],
                      i.column());
    changePersistentIndexList(prima, dopo);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// A natural row's place is its own number, so RigaDati() gives the new place directly; the list
// must be built before ordine_ is cleared, or each index would map to itself.
void ModelloTabella::OrdineNaturale() {
    if (ordine_.empty()) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList prima = persistentIndexList();
    QModelIndexList dopo;
    for (const QModelIndex& i : prima)
        dopo << index(RigaDati(i.row()), i.column());
    ordine_.clear();
    changePersistentIndexList(prima, dopo);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ModelloTabella::Ricarica() {
    beginResetModel();
    ordine_.clear();
    endResetModel();
}

// Does not sort again, even when the new texts change the keys of the sorted column.
void ModelloTabella::CelleCambiate() {
    if (Righe() > 0 && Colonne() > 0)
        emit dataChanged(index(0, 0), index(Righe() - 1, Colonne() - 1));
    if (Colonne() > 0) emit headerDataChanged(Qt::Horizontal, 0, Colonne() - 1);
}

// Headings keep the column order, and the cells go through TestoMostrato() so that the rows follow
// the current sort.
TabellaTesti ModelloTabella::Testi() const {
    TabellaTesti t;
    const int colonne = Colonne();
    for (int c = 0; c < colonne; ++c)
        t.intestazioni.push_back(Intestazione(c).toStdString());
    const int n = Righe();
    t.righe.reserve(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        std::vector<std::string> riga;
        riga.reserve(static_cast<size_t>(colonne));
        for (int c = 0; c < colonne; ++c)
            riga.push_back(TestoMostrato(r, c).toStdString());
        t.righe.push_back(std::move(riga));
    }
    return t;
}

} // namespace numelio
