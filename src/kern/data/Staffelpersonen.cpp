/*
 * Keeps relay legs as tab-separated UTF-8 text and applies the edits that changes to teams and
 * swimmers cause. Lese turns the file into a list, the edit functions change that list in memory,
 * and Schreibe writes the whole list back, so an edit reaches the disk only when the caller saves
 * it. Teams and swimmers are matched by exact comparison of their fields, which is why the Von
 * functions of Mannschaft and Beinschwimmer trim the record texts first.
 */
#include "kern/data/Staffelpersonen.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

#include "kern/data/DateiFehler.h"
#include "kern/data/Satzdatei.h"

namespace {

constexpr QChar Tab = QLatin1Char('\t');

DateiFehler Beschaedigt(const QString& pfad, qsizetype zeile) {
  return DateiFehler(pfad, DateiFehler::Operation::Beschaedigt,
                     DateiFehler::Grundtext::Aus("Zeile %1 ist kein Staffelschwimmer.", "Line %1 is no relay swimmer.",
                                                 "La ligne %1 n'est pas un nageur de relais.", zeile));
}

// A field never holds a tab or line break: names come from the dialog's fields.
QString Sauber(const QString& s) {
  // A tab left inside a name would make nine fields, and Lese would then refuse the file.
  QString t = s;
  t.replace(Tab, QLatin1Char(' '))
      .replace(QLatin1Char('\n'), QLatin1Char(' '))
      .replace(QLatin1Char('\r'), QLatin1Char(' '));
  return t;
}

}  // namespace

Mannschaft Mannschaft::Von(const TStaffelmeldung& s) {
  return {s.StaffelNummer, s.Altersklasse.trimmed(), s.Geschlecht};
}

Beinschwimmer Beinschwimmer::Von(const TEinzelmeldung& s) {
  return {s.Familienname.trimmed(), s.Vorname.trimmed(), s.Jahrgang.trimmed()};
}

namespace Staffelpersonen {

QString Kopfzeile() {
  return QStringLiteral("StaffelNummer\tAltersklasse\tGeschlecht\tWkNr\tPosition\tFamilienname\tVorname\tJahrgang");
}

QList<Staffelperson> Lese(const QString& pfad) {
  QList<Staffelperson> beine;
  if (!QFileInfo::exists(pfad)) return beine;
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly))
    throw DateiFehler(pfad, DateiFehler::Operation::Lesen, DateiFehler::GrundVon(datei, DateiFehler::Operation::Lesen));
  const QList<QByteArray> zeilen = datei.readAll().split('\n');
  // Index 0 is the header, skipped without a look at its text; i + 1 is therefore the line number
  // counted from 1. The empty piece behind the last line break is passed over below.
  for (qsizetype i = 1; i < zeilen.size(); ++i) {
    // a line not in UTF-8 is refused: decoded, the next save would keep the replacement characters
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() converts only when its result becomes a QString, so hasError() can be asked after
    // this line, not before.
    QString zeile = utf8.decode(zeilen[i]);
    if (utf8.hasError()) throw Beschaedigt(pfad, i + 1);
    if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
    if (zeile.isEmpty()) continue;
    const QStringList f = zeile.split(Tab);
    bool nummerOk = false, positionOk = false;
    Staffelperson b;
    if (f.size() == 8) {
      b.Team.StaffelNummer = f[0].toInt(&nummerOk);
      b.Position = f[4].toInt(&positionOk);
    }
    // With other than eight fields both flags are still false, and the test ends before it touches
    // f[2].
    if (!nummerOk || !positionOk || f[2].size() != 1 || b.Position < 1) throw Beschaedigt(pfad, i + 1);
    b.Team.Altersklasse = f[1];
    b.Team.Geschlecht = f[2][0].toLatin1();
    b.WkNr = f[3];
    b.Schwimmer = {f[5], f[6], f[7]};
    beine.append(b);
  }
  return beine;
}

void Schreibe(const QString& pfad, const QList<Staffelperson>& beine) {
  QString text = Kopfzeile() + QLatin1Char('\n');
  for (const Staffelperson& b : beine)
    text += QStringList{QString::number(b.Team.StaffelNummer),
                        Sauber(b.Team.Altersklasse),
                        QString(QLatin1Char(b.Team.Geschlecht)),
                        Sauber(b.WkNr),
                        QString::number(b.Position),
                        Sauber(b.Schwimmer.Familienname),
                        Sauber(b.Schwimmer.Vorname),
                        Sauber(b.Schwimmer.Jahrgang)}
                .join(Tab) +
            QLatin1Char('\n');
  Satzdatei::ErsetzeInhalt(pfad, pfad + QStringLiteral(".neu"), text.toUtf8());
}

QList<Staffelperson> Von(const QList<Staffelperson>& alle, const Mannschaft& team) {
  QList<Staffelperson> beine;
  for (const Staffelperson& b : alle)
    if (b.Team == team) beine.append(b);
  // WkNr compares as text, not as a number; legs equal in event and position keep their order in
  // the list.
  std::stable_sort(beine.begin(), beine.end(), [](const Staffelperson& x, const Staffelperson& y) {
    return x.WkNr != y.WkNr ? x.WkNr < y.WkNr : x.Position < y.Position;
  });
  return beine;
}

bool EntferneMannschaft(QList<Staffelperson>& alle, const Mannschaft& team) {
  return alle.removeIf([&](const Staffelperson& b) { return b.Team == team; }) > 0;
}

bool ErsetzeMannschaft(QList<Staffelperson>& alle, const Mannschaft& alt, const QList<Staffelperson>& neue) {
  // Compared at the end, order included, so putting the same legs back in the same places counts
  // as no change.
  const QList<Staffelperson> vorher = alle;
  EntferneMannschaft(alle, alt);
  for (const Staffelperson& b : neue) {
    // The saved team can differ from `alt` and have legs already. If team 1 is saved as team 2, a
    // leg of team 2 at the same event and position gives way, and its other legs stay. When `neue`
    // names a place twice, the later leg wins.
    alle.removeIf(
        [&](const Staffelperson& a) { return a.Team == b.Team && a.WkNr == b.WkNr && a.Position == b.Position; });
    alle.append(b);
  }
  return alle != vorher;
}

bool BenenneUm(QList<Staffelperson>& alle, const Beinschwimmer& alt, const Beinschwimmer& neu) {
  bool geaendert = false;
  if (alt == neu) return false;
  for (Staffelperson& b : alle)
    if (b.Schwimmer == alt) {
      b.Schwimmer = neu;
      geaendert = true;
    }
  return geaendert;
}

// For an already empty swimmer old and new are equal, so nothing changes and the result is false.
bool Leere(QList<Staffelperson>& alle, const Beinschwimmer& schwimmer) { return BenenneUm(alle, schwimmer, {}); }

}  // namespace Staffelpersonen
