/*
 * Reads a list of members from a text file into swimmers to be entered, and collects the rows it
 * refuses together with the reason. LeseDatei drives it: Zerlege decodes the bytes, finds the
 * separator and splits the text into rows; ErkenneKopfzeile maps the first row to columns; Werte
 * then checks the remaining rows one at a time. A bad row ends up in Abgelehnte and does not stop
 * the others, while an unreadable file or an incomplete header throws DateiFehler. The line number
 * and the foreign-encoding mark travel beside each row in parallel lists, so the lists of a
 * Tabelle must grow together.
 */
#include "kern/entries/Mitgliederliste.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>

#include "kern/common/Sprache.h"
#include "kern/common/Cp1252.h"
#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Zeichenregel.h"
#include "kern/data/DateiFehler.h"

namespace Mitgliederliste {

namespace {

// The same limit as the name capacity of the entry record. Here a longer name is refused, whereas
// the record builder would cut it silently.
constexpr int NamenLaenge = 25;

// The decoded file. The ranges in Fremd are ascending and do not overlap, which Zerlege needs to
// follow them with a single iterator.
struct Text {
  QString Inhalt;
  bool Utf8 = true;
  QList<std::pair<qsizetype, qsizetype>> Fremd;  // [from, to) in Inhalt of the lines not in the file's encoding
};

// UTF-8 with or without BOM, else Windows-1252; UTF-16 by its BOM (a spreadsheet's
// "Unicode text"). A UTF-8 file may hold lines that are not UTF-8 (a row pasted
// from an older list): those are read as Windows-1252 and marked, so that their
// rows are refused instead of the whole file being read as Windows-1252.
Text Dekodiere(QByteArray bytes) {
  Text t;
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    // The first BOM byte tells the byte order, 0xFF for little endian; mid(2) keeps the BOM out of
    // the first column name.
    t.Inhalt =
        QStringDecoder(bytes.startsWith("\xFF") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE)(bytes.mid(2));
    return t;
  }
  // A BOM settles the question: such a file counts as UTF-8 even when no line below proves it.
  const bool bom = bytes.startsWith("\xEF\xBB\xBF");
  if (bom) bytes.remove(0, 3);
  auto istUtf8 = [](QByteArrayView b, QString* text) {
    // Stateless makes a sequence that is cut off at the end an error, instead of being held back
    // for a next call.
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = dekoder(b);
    if (text) *text = std::move(s);
    return !dekoder.hasError();
  };
  if (istUtf8(bytes, &t.Inhalt)) return t;
  // Line by line; CR and LF are never part of a UTF-8 sequence.
  QList<QByteArrayView> zeilen;
  // The views point into `bytes`, which must not change from here on. With CRLF the LF becomes a
  // line of its own, which does no harm because the pieces are joined again in order.
  for (qsizetype von = 0; von < bytes.size();) {
    qsizetype bis = von;
    while (bis < bytes.size() && bytes[bis] != '\n' && bytes[bis] != '\r') ++bis;
    // Takes the line end along; qMin covers a last line without one.
    bis = qMin(bis + 1, bytes.size());
    zeilen.append(QByteArrayView(bytes).sliced(von, bis - von));
    von = bis;
  }
  // Plain ASCII lines are valid in both encodings and prove nothing, so a line must be valid UTF-8
  // and hold a byte above 127. A file of ASCII lines and one "Müller" with the single byte 0xFC is
  // therefore read as Windows-1252.
  t.Utf8 = bom || std::any_of(zeilen.begin(), zeilen.end(), [&](QByteArrayView z) {
             return istUtf8(z, nullptr) && std::any_of(z.begin(), z.end(), [](char c) { return c & 0x80; });
           });
  if (!t.Utf8) {
    t.Inhalt = Cp1252::ZuUnicode(bytes);
    return t;
  }
  // The failed attempt above has already filled Inhalt.
  t.Inhalt.clear();
  for (const QByteArrayView z : zeilen) {
    QString text;
    if (istUtf8(z, &text)) {
      t.Inhalt += text;
    } else {
      // Measured in characters of the decoded text, not in bytes, because Zerlege walks through
      // the text.
      const qsizetype von = t.Inhalt.size();
      t.Inhalt += Cp1252::ZuUnicode(z.toByteArray());
      t.Fremd.append({von, t.Inhalt.size()});
    }
  }
  return t;
}

// The separator that the first non-blank line holds most often, outside quotes.
QChar ErkenneTrenner(const QString& text) {
  int semikolon = 0, tab = 0, komma = 0;
  bool inAnfuehrung = false, inhalt = false;
  for (const QChar c : text) {
    // A doubled quote inside a field switches twice and so leaves the state as it was.
    if (c == QLatin1Char('"')) inAnfuehrung = !inAnfuehrung;
    if (inAnfuehrung) continue;
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
      // Blank lines before the first content are skipped; the line end after it stops the count.
      if (inhalt) break;
      continue;
    }
    if (!c.isSpace()) inhalt = true;
    semikolon += c == QLatin1Char(';');
    tab += c == QLatin1Char('\t');
    komma += c == QLatin1Char(',');
  }
  // On a tie the semicolon wins, then the tab. "Name;Vorname, Titel;Jahrgang" has two semicolons
  // against one comma; a line without any separator gives the semicolon too.
  if (semikolon >= tab && semikolon >= komma) return QLatin1Char(';');
  return tab >= komma ? QLatin1Char('\t') : QLatin1Char(',');
}

// Header names are compared in this form, so the lists in ErkenneKopfzeile must be in lower case
// and without outer blanks.
QString Klein(const QString& s) { return EntferneLeerzeichen(s).toLower(); }

}  // namespace

bool Spalten::Vollstaendig() const {
  for (int i = 0; i < FeldAnzahl; ++i)
    if (Index[i] < 0 && Feld(i) != Feld::Namenzusatz) return false;
  return true;
}

// Splits the text in one pass, character by character, with a flag for being inside quotes. There
// separators and line breaks are ordinary text, so a row may span several lines.
Tabelle Zerlege(const QByteArray& bytes) {
  Tabelle t;
  const Text gelesen = Dekodiere(bytes);
  const QString& text = gelesen.Inhalt;
  t.Utf8 = gelesen.Utf8;
  t.Trenner = ErkenneTrenner(text);
  QStringList zeile;
  QString feld;
  int nummer = 1, beginn = 1;
  bool inAnfuehrung = false, fremd = false;
  auto fremdeZeile = gelesen.Fremd.begin();
  auto beendeZeile = [&] {
    zeile.append(feld);
    t.Zeilen.append(zeile);
    t.Nummern.append(beginn);
    t.Fremd.append(fremd);
    zeile.clear();
    feld.clear();
    fremd = false;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    while (fremdeZeile != gelesen.Fremd.end() && fremdeZeile->second <= i) ++fremdeZeile;
    // Stays set until the row ends: one foreign line marks the whole row, even when quotes stretch
    // it over several lines.
    if (fremdeZeile != gelesen.Fremd.end() && fremdeZeile->first <= i) fremd = true;
    const QChar c = text[i];
    if (inAnfuehrung) {
      if (c == QLatin1Char('"')) {
        // Two quotes in a row stand for one quote character; the second is skipped so that it does
        // not close the field.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
          feld += c;
          ++i;
        } else {
          inAnfuehrung = false;
        }
      } else {
        if (c == QLatin1Char('\n')) ++nummer;
        feld += c;
      }
    } else if (c == QLatin1Char('"') && EntferneLeerzeichen(feld).isEmpty()) {
      // An opening quote counts only at the start of a field, and blanks before it are dropped.
      // Further on, as in 5" x, the quote is plain text.
      feld.clear();
      inAnfuehrung = true;
    } else if (c == t.Trenner) {
      zeile.append(feld);
      feld.clear();
    } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      // CRLF is one line end; taken as two, it would add an empty row after each row and spoil the
      // line numbers.
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      beendeZeile();
      beginn = ++nummer;
    } else {
      feld += c;
    }
  }
  // Closes a last row that has no line end. After a final line end both are empty and no extra row
  // appears.
  if (!feld.isEmpty() || !zeile.isEmpty()) beendeZeile();
  return t;
}

Spalten ErkenneKopfzeile(const QStringList& zeile) {
  // The lists must stand in the order of the Feld values, since the position here becomes the
  // position in Index.
  static const QStringList namen[FeldAnzahl] = {
      {"familienname", "nachname", "name", "surname", "family name", "last name", "lastname", "nom", "nom de famille"},
      {"vorname", "first name", "firstname", "given name", "forename", "prénom", "prenom"},
      {"jahrgang", "geburtsjahr", "geburtsdatum", "year", "year of birth", "birth year", "date of birth", "birth date",
       "année", "annee", "année de naissance", "annee de naissance", "date de naissance"},
      {"geschlecht", "sex", "gender", "sexe", "genre"},
      {"namenszusatz", "namenzusatz", "zusatz", "suffix", "name suffix", "particule"},
  };
  Spalten s;
  // The first matching column wins and unknown ones are ignored:
  // "Nachname;Vorname;Verein;Jahrgang;Geschlecht" gives 0, 1, 3 and 4, and the suffix stays
  // negative.
  for (qsizetype i = 0; i < zeile.size(); ++i)
    for (int f = 0; f < FeldAnzahl; ++f)
      if (s.Index[f] < 0 && namen[f].contains(Klein(zeile[i]))) s.Index[f] = int(i);
  return s;
}

// Gives the sentence for a refused row. The limits written out in the texts, 25 characters and the
// year 1900, repeat those tested in Pruefe and must change with them.
QString Grundtext(Grund g, char s) {
  switch (g) {
    case Grund::ZuWenigSpalten:
      return NachSprache(s, "Der Zeile fehlen Spalten.", "The row lacks columns.",
                         "Il manque des colonnes à la ligne.");
    case Grund::FamiliennameFehlt:
      return NachSprache(s, "Der Familienname fehlt.", "The surname is missing.", "Le nom de famille manque.");
    case Grund::VornameFehlt:
      return NachSprache(s, "Der Vorname fehlt.", "The first name is missing.", "Le prénom manque.");
    case Grund::JahrgangUngueltig:
      return NachSprache(s, "Der Jahrgang ist keine vierstellige Jahreszahl von 1900 bis heute.",
                         "The year of birth is not a four-digit year from 1900 to this year.",
                         "L'année de naissance n'est pas une année à quatre chiffres de 1900 à aujourd'hui.");
    case Grund::GeschlechtUnbekannt:
      return NachSprache(s, "Das Geschlecht ist unbekannt (M, W, F, männlich, weiblich, male, female, homme, femme).",
                         "The sex is unknown (M, W, F, male, female, männlich, weiblich, homme, femme).",
                         "Le sexe est inconnu (M, W, F, homme, femme, male, female, männlich, weiblich).");
    case Grund::FamiliennameZuLang:
      return NachSprache(s, "Der Familienname ist länger als 25 Zeichen.", "The surname is longer than 25 characters.",
                         "Le nom de famille dépasse 25 caractères.");
    case Grund::VornameZuLang:
      return NachSprache(s, "Vorname und Namenszusatz sind zusammen länger als 25 Zeichen.",
                         "First name and name suffix together are longer than 25 characters.",
                         "Le prénom et la particule dépassent ensemble 25 caractères.");
    case Grund::Raute:
      return NachSprache(s, "Vorname oder Namenszusatz enthält ein \"#\".", "First name or name suffix holds a \"#\".",
                         "Le prénom ou la particule contient un « # ».");
    case Grund::NichtDarstellbar:
      return NachSprache(s, "Die Zeile enthält Zeichen, die die Meldedatei nicht speichern kann.",
                         "The row holds characters that the entry file cannot store.",
                         "La ligne contient des caractères que le fichier d'inscription ne peut pas enregistrer.");
    case Grund::Steuerzeichen:
      return NachSprache(s, "Die Zeile enthält ein Steuerzeichen.", "The row holds a control character.",
                         "La ligne contient un caractère de contrôle.");
    case Grund::Semikolon:
      return NachSprache(s, "Ein Name enthält ein \";\", das die Felder der Meldedatei trennt.",
                         "A name holds a \";\", which separates the fields of the entry file.",
                         "Un nom contient un « ; », qui sépare les champs du fichier d'inscription.");
    case Grund::Randabstand:
      return NachSprache(s, "Ein Feld beginnt oder endet mit einem unsichtbaren Leerzeichen (etwa einem geschützten).",
                         "A field begins or ends with an invisible space (such as a no-break space).",
                         "Un champ commence ou finit par une espace invisible (une espace insécable par exemple).");
    // Set by Werte from the row's mark, not found by Pruefe.
    case Grund::KeinUtf8:
      return NachSprache(
          s,
          "Die Zeile ist nicht in UTF-8 geschrieben wie der Rest der Datei (vielleicht aus einer "
          "anderen Liste eingefügt). Bitte die Zeile berichtigen.",
          "The row is not written in UTF-8 as the rest of the file is (perhaps pasted from another list). "
          "Please correct the row.",
          "La ligne n'est pas écrite en UTF-8 comme le reste du fichier (peut-être collée d'une autre liste). "
          "Veuillez corriger la ligne.");
  }
  return {};
}

namespace {

// A member list may give the full birth date ("12.03.2011", "2011-03-12"): its year.
QString Geburtsjahr(const QString& text) {
  // "2011" fits neither form and comes back unchanged. So does "31.02.2011", which is no date; the
  // four-digit check in Pruefe then refuses it.
  for (const char* form : {"d.M.yyyy", "yyyy-M-d"})
    if (const QDate datum = QDate::fromString(text, QLatin1String(form)); datum.isValid())
      return QString::number(datum.year());
  return text;
}

// Fills `a` and returns the first rule broken, or nothing for a good row. After a refusal `a` may
// be partly filled and must not be used.
std::optional<Grund> Pruefe(const QStringList& zeile, const Spalten& s, int jahr, Schwimmerangaben& a) {
  // Guards the index access in `feld` below: with a column at index 4, a row of four fields is
  // refused. A missing suffix column is negative, passes here and reads as empty.
  for (int f = 0; f < FeldAnzahl; ++f)
    if (s.Index[f] >= zeile.size()) return Grund::ZuWenigSpalten;
  auto feld = [&](Feld f) { return s[f] < 0 ? QString() : EntferneLeerzeichen(zeile[s[f]]); };
  a.Familienname = feld(Feld::Familienname);
  a.Vorname = feld(Feld::Vorname);
  a.Namenzusatz = feld(Feld::Namenzusatz);
  a.Jahrgang = Geburtsjahr(feld(Feld::Jahrgang));
  const QString geschlecht = feld(Feld::Geschlecht);
  // the rule of the entry dialog's fields and of the check
  for (const QString& text : {a.Familienname, a.Vorname, a.Namenzusatz, a.Jahrgang, geschlecht})
    switch (PruefeText(text).Art) {
      case Zeichenfehler::Keiner: break;
      case Zeichenfehler::Steuerzeichen: return Grund::Steuerzeichen;
      case Zeichenfehler::Trenner: return Grund::Semikolon;
      case Zeichenfehler::NichtDarstellbar: return Grund::NichtDarstellbar;
      case Zeichenfehler::Randabstand: return Grund::Randabstand;
    }
  if (a.Familienname.isEmpty()) return Grund::FamiliennameFehlt;
  if (a.Vorname.isEmpty()) return Grund::VornameFehlt;
  if (a.Familienname.size() > NamenLaenge) return Grund::FamiliennameZuLang;
  // "#" separates suffix and first name in the stored form, so one inside either part would make
  // the split ambiguous.
  if (a.Vorname.contains(QLatin1Char('#')) || a.Namenzusatz.contains(QLatin1Char('#'))) return Grund::Raute;
  // The joined form counts: suffix "von", "#" and a first name of 21 characters make 25 and pass,
  // while 22 are refused.
  if (GespeicherterVorname(a).size() > NamenLaenge) return Grund::VornameZuLang;
  bool zahl = a.Jahrgang.size() == 4;
  for (const QChar c : a.Jahrgang) zahl = zahl && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  // Both ends are included: with `jahr` 2024, 1900 and 2024 pass and 2025 is refused.
  if (!zahl || a.Jahrgang.toInt() < 1900 || a.Jahrgang.toInt() > jahr) return Grund::JahrgangUngueltig;
  a.Geschlecht = Geschlechtsangabe::AusWort(geschlecht).Byte();
  if (a.Geschlecht == 0) return Grund::GeschlechtUnbekannt;
  return std::nullopt;
}

bool Leer(const QStringList& zeile) {
  for (const QString& f : zeile)
    if (!EntferneLeerzeichen(f).isEmpty()) return false;
  return true;
}

}  // namespace

Ergebnis Werte(const Tabelle& t, const Spalten& s, qsizetype erste, int jahr, char sprache) {
  Ergebnis e;
  for (qsizetype i = erste; i < t.Zeilen.size(); ++i) {
    // Also skips rows made of separators alone, so blank lines are not reported as refused.
    if (Leer(t.Zeilen[i])) continue;
    Schwimmerangaben a;
    // Tested before Pruefe: the row was decoded by another encoding than the rest and could pass
    // the checks with wrong letters in a name.
    if (t.Fremd.value(i))
      e.Abgelehnte.append({t.Nummern[i], Grund::KeinUtf8, Grundtext(Grund::KeinUtf8, sprache)});
    else if (const auto grund = Pruefe(t.Zeilen[i], s, jahr, a))
      e.Abgelehnte.append({t.Nummern[i], *grund, Grundtext(*grund, sprache)});
    else
      e.Gute.append({t.Nummern[i], a});
  }
  return e;
}

Ergebnis LeseDatei(const QString& datei, int jahr, char sprache) {
  const QString pfad = QFileInfo(datei).absoluteFilePath();  // the message names the whole path
  QFile f(pfad);
  // Cleared so that a value left by an earlier call is not taken for the cause of this failure.
  errno = 0;
  if (!f.open(QIODevice::ReadOnly)) {
    const auto op = DateiFehler::Operation::Oeffnen;
    // A missing file is reported as such directly, whatever errno holds after the failed open.
    if (!f.exists()) throw DateiFehler(pfad, op, DateiFehler::Systemgrund(ENOENT, f.errorString(), op));
    throw DateiFehler(pfad, op, DateiFehler::GrundVon(f, op));
  }
  errno = 0;
  const QByteArray bytes = f.readAll();
  // readAll returns what it got so far even on an error; without this test a shortened list would
  // pass for a complete one.
  if (f.error() != QFileDevice::NoError)
    throw DateiFehler(pfad, DateiFehler::Operation::Lesen, DateiFehler::GrundVon(f, DateiFehler::Operation::Lesen));
  const Tabelle t = Zerlege(bytes);
  // An empty file has no first row; the default Spalten is incomplete and leads to the header
  // error below.
  const Spalten s = t.Zeilen.isEmpty() ? Spalten{} : ErkenneKopfzeile(t.Zeilen.first());
  if (!s.Vollstaendig())
    throw DateiFehler(pfad, DateiFehler::Operation::Lesen,
                      DateiFehler::Grundtext::Aus(
                          "Ihre erste Zeile nennt nicht die Spalten Familienname, Vorname, Jahrgang und Geschlecht.",
                          "Its first row does not name the columns surname, first name, year and sex.",
                          "Sa première ligne ne nomme pas les colonnes nom de famille, prénom, année et sexe."));
  // Row 0 is the header, so the members start at 1.
  return Werte(t, s, 1, jahr, sprache);
}

}  // namespace Mitgliederliste
