// qel-benchmark-meldungen FOLDER [ROUNDS [SWIMMERS]]: for a club of 2000 swimmers with 20 entries
// each in 300 events, times the sort that closing the entry dialog runs and the save
// check of one changed swimmer, and prints the medians and the process's peak memory.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "Aufruf.h"
#include "Messreihe.h"
#include "fenster/common/Hinweis.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Meldedateien.h"
#include "kern/entries/Meldungsspeicher.h"

namespace {

template <class Aufgabe>
Messreihe Miss(int runden, Aufgabe&& aufgabe) {
  Messreihe r;
  for (int i = 0; i < runden; ++i) {
    QElapsedTimer uhr;
    aufgabe(uhr);  // starts the clock once its preparation is done
    r.Nimm(uhr);
  }
  return r;
}

QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) throw DateiFehler(pfad, DateiFehler::Operation::Oeffnen, f.errorString());
  return f.readAll();
}

void Setze(const QString& pfad, const QByteArray& bytes) {
  QFile f(pfad);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    throw DateiFehler(pfad, DateiFehler::Operation::Schreiben, f.errorString());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const Messauftrag auftrag = BereiteMessungVor(app.arguments().mid(1), "qel-benchmark-meldungen");
  if (auftrag.Status) return auftrag.Status;
  QTextStream aus(stdout);
  try {
    const QDir d(auftrag.Ordner);
    const QString pfad = d.filePath(QStringLiteral("EMeldung.Dat")), tmp = d.filePath(QStringLiteral("EMeldung.tmp"));
    const Einzelmeldedatei datei(pfad);
    // As after a session: a few swimmers deleted and new ones placed in their positions
    // or appended; the names (Muster1, Muster2, ...) are not in key order anyway.
    for (qint64 p = 17; p < datei.Anzahl(); p += 97) datei.MarkiereGeloescht(p);
    const QByteArray vorSortierung = Inhalt(pfad);

    const Messreihe sortierung = Miss(auftrag.Runden, [&](QElapsedTimer& uhr) {
      Setze(pfad, vorSortierung);
      uhr.start();
      SortiereEinzelmeldungen(pfad, tmp);
    });
    const Messreihe staffelsortierung = Miss(auftrag.Runden, [&](QElapsedTimer& uhr) {
      uhr.start();
      SortiereStaffelmeldungen(d.filePath(QStringLiteral("SMeldung.Dat")), d.filePath(QStringLiteral("SMeldung.tmp")));
    });
    // One swimmer's time changed, the save question answered Yes: read, compare, look
    // for a namesake among all swimmers, write.
    int runde = 0;
    const Messreihe speichern = Miss(auftrag.Runden, [&](QElapsedTimer& uhr) {
      TEinzelmeldung satz = datei.Lese(1000);
      satz.Meldungen[0].Meldezeit = ++runde % 2 ? QStringLiteral(" 1:00,00") : QStringLiteral(" 2:00,00");
      uhr.start();
      SpeichereEinzelmeldung(datei, satz, Satzanzeige::Vollstaendig, [](Meldungsfrage) { return int(ErgebnisJa); });
    });

    aus << auftrag.Schwimmer << " swimmers (200 teams), 300 events, 20 entries each\n";
    sortierung.Berichte(aus, "sort of EMeldung.Dat on close");
    staffelsortierung.Berichte(aus, "sort of SMeldung.Dat on close (200 teams)");
    speichern.Berichte(aus, "save check of a changed swimmer");
    aus << QStringLiteral("peak memory %1 KiB (the whole process, creating the folder included)\n")
               .arg(Spitzenspeicher());
  } catch (const DateiFehler& f) {
    QTextStream(stderr) << f.what() << "\n";
    return 1;
  }
  return 0;
}
