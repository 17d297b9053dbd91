/*
 * Reads a results file and returns its individual results with the findings made on the way. Lies
 * uses the path's ending and the first 4096 bytes to choose the reader: Lenex goes through
 * LenexDatei and LenexErgebnisse, anything else through DsvListe and LeseErgebnisse. Both ways
 * fill the same list type, so the small tables here turn Lenex codes for stroke, course and round
 * into DSV ones.
 */
#include "lenex/Ergebnisdatei.h"

#include <QFile>
#include <QHash>
#include <optional>

#include "dsv/DsvListe.h"
#include "dsv/Zipinhalt.h"

namespace {

// Lenex's stroke and technique as the federation's letters and forms; nullopt for a
// style no DSV event has.
std::optional<Strecke> DsvStrecke(const LenexSchwimmart& art) {
  static const QHash<QString, QChar> lagen{
      {"FREE", 'F'}, {"BACK", 'R'}, {"BREAST", 'B'}, {"FLY", 'S'}, {"MEDLEY", 'L'}};
  static const QHash<QString, QString> techniken{{"", "GL"},      {"KICK", "BE"}, {"PULL", "AR"},
                                                 {"START", "ST"}, {"TURN", "WE"}, {"GLIDE", "GB"}};
  // The test comes before the lookups, as value() would turn an unknown key into a blank entry. An
  // empty technique is a key of its own: 100 m FREE without one becomes 100, F, GL.
  if (art.Staffelanzahl != 1 || art.Strecke <= 0 || !lagen.contains(art.Lage) || !techniken.contains(art.Technik))
    return std::nullopt;
  Strecke s;
  s.Meter = art.Strecke;
  s.Technik = lagen.value(art.Lage);
  s.Ausuebung = techniken.value(art.Technik);
  return s;
}

// The pool length as the store keeps it (the DSV's words); X for a course it has none for.
QString DsvBahn(const QString& kurs) {
  static const QHash<QString, QString> bahnen{{"SCM", "25"},   {"LCM", "50"},   {"SCM16", "16"},
                                              {"SCM20", "20"}, {"SCM33", "33"}, {"OPEN", "FW"}};
  return bahnen.value(kurs, QStringLiteral("X"));
}

// Several rounds share a letter and can't be told apart afterwards: SEM and QUA both give Z. A
// round not in the table, an empty one included, gives E.
QChar DsvRunde(const QString& runde) {
  static const QHash<QString, QChar> runden{{"PRE", 'V'}, {"SEM", 'Z'}, {"QUA", 'Z'}, {"FIN", 'F'},
                                            {"SOP", 'A'}, {"SOS", 'A'}, {"SOQ", 'A'}, {"GER.RES", 'N'}};
  return runden.value(runde, QLatin1Char('E'));
}

// Lenex by name (.lef, .lxf), by content (XML: '<' after a byte order mark and
// blanks), or a zip whose first file, named in its first header, is a .lef.
bool IstLenex(const QString& pfad, const QByteArray& anfang) {
  if (pfad.endsWith(QLatin1String(".lef"), Qt::CaseInsensitive) ||
      pfad.endsWith(QLatin1String(".lxf"), Qt::CaseInsensitive))
    return true;
  if (Zipinhalt::IstZip(anfang)) {
    // the first file's name: its length at byte 26, the name from byte 30
    const int laenge = anfang.size() >= 30 ? uchar(anfang[26]) | uchar(anfang[27]) << 8 : 0;
    // The length has its low byte first: 11 and 0 give 11, as for results.lef. With fewer than 30
    // bytes the length is 0, the name empty and the answer false.
    return anfang.mid(30, laenge).toLower().endsWith(".lef");
  }
  const QByteArray text = anfang.startsWith("\xEF\xBB\xBF") ? anfang.mid(3) : anfang;
  return text.trimmed().startsWith('<');
}

}  // namespace

QList<Einzelergebnis> LenexErgebnisse(const LenexDatei& datei) {
  QList<Einzelergebnis> ergebnisse;
  for (const LenexVeranstaltung& m : datei.Veranstaltungen())
    for (const LenexVerein& c : m.Vereine)
      for (const LenexAthlet& a : c.Athleten)
        for (const LenexErgebnis& r : a.Ergebnisse) {
          const LenexAbschnitt* abschnitt = nullptr;
          const LenexWettkampf* e = m.Wettkampf(r.EventId, &abschnitt);
          const std::optional<Strecke> lauf = e ? DsvStrecke(e->Art) : std::nullopt;
          // lauf is set only for an event that was found, so this test also guards the use of e
          // below. Relays drop out here, through Staffelanzahl.
          if (!r.IstZeit() || !lauf) continue;
          Einzelergebnis x;
          x.Familienname = a.Nachname.trimmed();
          x.Vorname = a.Vorname.trimmed();
          bool zahl = false;
          const uint id = a.Lizenz.trimmed().toUInt(&zahl);
          x.DsvId = zahl ? id : 0;
          x.Jahrgang = a.Geburtsdatum.isValid() ? a.Geburtsdatum.year() : 0;
          // F becomes W and an empty sex stays a null character; every other value counts as M.
          x.Geschlecht = a.Geschlecht == QLatin1String("F") ? QLatin1Char('W')
                         : a.Geschlecht.isEmpty()           ? QChar()
                                                            : QLatin1Char('M');
          x.Verein = c.Name;
          x.Vereinsnummer = c.Code.trimmed().toInt();
          x.Lauf = *lauf;
          x.Bahn = DsvBahn(m.BahnVon(*abschnitt));
          x.Datum = abschnitt->Datum;
          x.Veranstaltung = m.Name;
          x.Ort = m.Ort;
          x.Wettkampf = e->Nummer;
          x.Art = DsvRunde(e->Runde);
          x.Hundertstel = r.Hundertstel;
          ergebnisse.append(x);
        }
  return ergebnisse;
}

Ergebnisdatei Ergebnisdatei::Lies(const QString& pfad) {
  Ergebnisdatei datei;
  QFile f(pfad);
  // If the file can't be opened, the start is empty and only the name can still make it Lenex.
  const QByteArray anfang = f.open(QIODevice::ReadOnly) ? f.read(4096) : QByteArray();
  if (IstLenex(pfad, anfang)) {
    const LenexDatei lenex = LenexDatei::LeseDatei(pfad);
    datei.m_Befunde = lenex.Befunde();
    // Added only when the reader reported no error, so that a file it failed on does not also get
    // the message about the missing meet.
    if (!lenex.HatFehler() && lenex.Veranstaltungen().isEmpty())
      DsvBefund::Fuege(datei.m_Befunde, 0, DsvBefund::Art::Fehler,
                       DsvBefund::Grundtext::Aus("Die Lenex-Datei enthält keine Veranstaltung (MEET).",
                                                 "The Lenex file holds no meet (MEET).",
                                                 "Le fichier Lenex ne contient aucune compétition (MEET)."));
    datei.m_Ergebnisse = LenexErgebnisse(lenex);
    return datei;
  }
  // The findings are fetched after LeseErgebnisse has worked on the list, so that those recorded
  // meanwhile are included.
  DsvListe liste = DsvListe::LeseDatei(pfad);
  datei.m_Ergebnisse = LeseErgebnisse(liste);
  datei.m_Befunde = liste.Befunde();
  return datei;
}
