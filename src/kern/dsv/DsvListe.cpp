/*
 * Reads a federation list into elements and findings. LeseDatei fetches the bytes, AusBytes
 * unpacks them if they are a zip, Zerlege cuts them into lines and checks the encoding, and
 * NimmZeile turns a line into at most one element. Faults in the content go through Melde into the
 * findings, and reading goes on where it can; a failed unpacking or a line that is not UTF-8 ends
 * it. The flags for FORMAT and DATEIENDE carry over from line to line, so the lines must be taken
 * in file order.
 */
#include "kern/dsv/DsvListe.h"

#include <QStringDecoder>
#include <algorithm>

#include "kern/data/Eingabedatei.h"
#include "kern/dsv/Zipinhalt.h"

namespace {

using Art = DsvBefund::Art;
using Grund = DsvBefund::Grundtext;

// Unpacked, a list larger than this is no meet's list.
constexpr qint64 MaxEntpackt = 64 * 1024 * 1024;

bool IstBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The result views the characters of the argument, so the text behind it must outlive it. Only
// blanks and tabs go; other space characters stay part of the value.
QStringView Getrimmt(QStringView t) {
  qsizetype a = 0, e = t.size();
  while (a < e && IstBlank(t[a])) ++a;
  while (e > a && IstBlank(t[e - 1])) --e;
  return t.mid(a, e - a);
}

// Control characters (ESC, NUL …) carry no data in a list; the tab is a blank.
bool IstSteuerzeichen(QChar c) { return c.category() == QChar::Other_Control && c != QLatin1Char('\t'); }

// Only the letters A to Z in either case: a digit, an umlaut or a blank inside makes the head no
// name, and NimmZeile then reports the line as an error.
bool IstName(QStringView t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
      return false;
  return true;
}

}  // namespace

QString DsvElement::Attribut(int position) const {
  return position >= 1 && position <= Attribute.size() ? Attribute[position - 1] : QString();
}

// The limit holds for the file as it lies on disk; Entpacke applies the same limit again to the
// unpacked content, since a small archive can hold a large file.
DsvListe DsvListe::LeseDatei(const QString& pfad) {
  // The largest real lists are a few megabytes; read no more than the limit, packed or not.
  return AusBytes(LeseEingabedatei(
      pfad, MaxEntpackt,
      Grund::Aus("Sie ist größer als %1 MB und damit keine Liste des DSV.",
                 "It is larger than %1 MB, so it is no list of the federation.",
                 "Il dépasse %1 Mo et n'est donc pas une liste de la fédération.", MaxEntpackt / (1024 * 1024))));
}

// The content alone decides whether the list is packed; the file name plays no part here.
DsvListe DsvListe::AusBytes(const QByteArray& bytes) {
  DsvListe liste;
  if (Zipinhalt::IstZip(bytes))
    liste.Entpacke(bytes);
  else
    liste.m_Inhalt = bytes;
  // After a failed unpacking there is no content. Reading on would add a finding about a missing
  // FORMAT line that only hides the real cause.
  if (!liste.HatFehler()) liste.Zerlege();
  return liste;
}

void DsvListe::Entpacke(const QByteArray& zip) {
  const Zipinhalt gepackt = Zipinhalt::EinzigeDatei(zip, MaxEntpackt);
  switch (gepackt.Ergebnis) {
    case Zipinhalt::Stand::Gelesen: m_Inhalt = gepackt.Bytes; return;
    case Zipinhalt::Stand::KeinArchiv:
      Melde(0, Art::Fehler,
            Grund::Aus("Die gepackte Datei (.DSV8z) ist kein lesbares ZIP-Archiv.",
                       "The packed file (.DSV8z) is not a readable zip archive.",
                       "Le fichier compressé (.DSV8z) n'est pas une archive ZIP lisible."));
      return;
    case Zipinhalt::Stand::NichtEineDatei:
      Melde(0, Art::Fehler,
            Grund::Aus("Die gepackte Datei (.DSV8z) enthält %1 Dateien statt genau einer DSV-Datei.",
                       "The packed file (.DSV8z) holds %1 files instead of exactly one DSV file.",
                       "Le fichier compressé (.DSV8z) contient %1 fichiers au lieu d'un seul fichier DSV.",
                       gepackt.Dateien));
      return;
    case Zipinhalt::Stand::ZuGross:
    case Zipinhalt::Stand::Unlesbar:
      Melde(0, Art::Fehler,
            Grund::Aus("Die DSV-Datei in der gepackten Datei (.DSV8z) lässt sich nicht entpacken.",
                       "The DSV file inside the packed file (.DSV8z) cannot be unpacked.",
                       "Le fichier DSV du fichier compressé (.DSV8z) ne peut pas être décompressé."));
      return;
  }
}

void DsvListe::Zerlege() {
  // A view into m_Inhalt, which therefore must not change before the loop is over.
  QByteArrayView rest(m_Inhalt);
  if (rest.startsWith("\xEF\xBB\xBF")) {
    rest = rest.sliced(3);
    Melde(1, Art::Warnung,
          Grund::Aus("Die Datei beginnt mit einer Byte-Reihenfolge-Markierung (BOM); sie wird übergangen.",
                     "The file begins with a byte order mark (BOM); it is skipped.",
                     "Le fichier commence par une marque d'ordre des octets (BOM) ; elle est ignorée."));
  }
  int nummer = 0;
  // The content without control characters, copied only from the first line that differs
  // from its bytes when encoded again (one with control characters or a byte order mark).
  QByteArray bereinigt;
  bool kopiert = false, entfernt = false;
  // A line gives at most one element, so the number of line ends plus one is enough room.
  m_Elemente.reserve(m_Inhalt.count('\n') + 1);
  while (!rest.isEmpty()) {
    ++nummer;
    // The rest is always the tail of m_Inhalt, so the difference in size is the offset of this
    // line: after a skipped byte order mark the first line starts at 3.
    const qsizetype anfang = m_Inhalt.size() - rest.size();
    const qsizetype ende = rest.indexOf('\n');
    QByteArrayView zeile = ende < 0 ? rest : rest.first(ende);
    const QByteArrayView umbruch = ende < 0 ? QByteArrayView() : rest.sliced(ende, 1);
    rest = ende < 0 ? QByteArrayView() : rest.sliced(ende + 1);
    // Only one CR directly before the line end belongs to it. Any other, such as the first in
    // "\r\r\n", stays in the text and is removed as a control character.
    const bool cr = zeile.endsWith('\r');
    if (cr) zeile.chop(1);
    // Stateless makes a character cut off at the end of the line an error at once, instead of
    // leaving it waiting for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(zeile);
    if (utf8.hasError()) {
      Melde(
          nummer, Art::Fehler,
          Grund::Aus("Die Datei ist nicht in UTF-8 geschrieben (vielleicht Windows-1252); die Listen des Verbands "
                     "müssen UTF-8 sein. Bitte den Ausrichter um eine UTF-8-Datei oder speichern Sie sie als UTF-8.",
                     "The file is not written in UTF-8 (perhaps Windows-1252); the federation's lists must be UTF-8. "
                     "Ask the organiser for a UTF-8 file or save it as UTF-8.",
                     "Le fichier n'est pas écrit en UTF-8 (peut-être Windows-1252) ; les listes de la fédération "
                     "doivent être en UTF-8. Demandez un fichier UTF-8 à l'organisateur ou enregistrez-le en UTF-8."));
      // One bad line makes the whole list unusable, so the elements read so far are dropped as
      // well. The return skips the closing checks, which would otherwise report a missing FORMAT
      // or DATEIENDE for lines never reached.
      m_Elemente.clear();
      m_Format = 0;
      m_Listart.clear();
      m_Texte = {};
      return;
    }
    const bool steuerzeichen = std::any_of(text.cbegin(), text.cend(), IstSteuerzeichen);
    // The decoder drops a byte order mark at the start of a line, so such a line would differ when
    // encoded again, just like one with control characters. Everything before this line is copied
    // byte for byte.
    if (!kopiert && (steuerzeichen || zeile.startsWith("\xEF\xBB\xBF"))) {
      bereinigt = m_Inhalt.first(anfang);
      kopiert = true;
    }
    if (steuerzeichen) {
      Melde(nummer, Art::Warnung,
            Grund::Aus("Die Zeile enthält Steuerzeichen; sie werden entfernt: \"%1\"",
                       "The line holds control characters; they are removed: \"%1\"",
                       "La ligne contient des caractères de contrôle ; ils sont supprimés : « %1 »", text.left(80)));
      text.removeIf(IstSteuerzeichen);
      entfernt = true;
    }
    // Once copying has begun every further line must be added, clean ones too, with its own line
    // end: CR LF, LF, or none after an unfinished last line.
    if (kopiert) bereinigt += text.toUtf8() + (cr ? "\r" : "") + umbruch.toByteArray();
    NimmZeile(nummer, text);
  }
  m_Texte = {};
  // Replaced only when something was removed; a copy begun merely for a byte order mark is thrown
  // away and the bytes stay as read.
  if (entfernt) m_Inhalt = bereinigt;
  if (!m_FormatGesehen)
    Melde(0, Art::Fehler,
          Grund::Aus("Die Datei hat keine FORMAT-Zeile: sie ist keine Liste des Verbands im Format 7 oder 8.",
                     "The file has no FORMAT line: it is not a list of the federation's formats 7 or 8.",
                     "Le fichier n'a pas de ligne FORMAT : ce n'est pas une liste de la fédération au format 7 ou 8."));
  else if (!m_EndeGesehen)
    Melde(nummer, Art::Fehler,
          Grund::Aus("Die Datei endet ohne DATEIENDE: vielleicht ist sie unvollständig.",
                     "The file ends without DATEIENDE: it may be incomplete.",
                     "Le fichier se termine sans DATEIENDE : il est peut-être incomplet."));
}

void DsvListe::NimmZeile(int nummer, QStringView zeile) {
  // Comments first: "(*" to the next "*)", anywhere on the line.
  QString ohne;
  for (qsizetype i = 0; i < zeile.size();) {
    const qsizetype auf = zeile.indexOf(u"(*", i);
    if (auf < 0) {
      ohne += zeile.mid(i);
      break;
    }
    ohne += zeile.mid(i, auf - i);
    // The search starts behind the "(*", so that "(*)" does not close itself. The text around a
    // comment is joined without a blank: "10(* x *)0" reads as "100".
    const qsizetype zu = zeile.indexOf(u"*)", auf + 2);
    if (zu < 0) {
      Melde(
          nummer, Art::Warnung,
          Grund::Aus(
              "Ein Kommentar \"(*\" wird in dieser Zeile nicht mit \"*)\" geschlossen; der Rest der Zeile gilt als Kommentar.",
              "A comment \"(*\" is not closed with \"*)\" on this line; the rest of the line is taken as a comment.",
              "Un commentaire \"(*\" n'est pas fermé par \"*)\" sur cette ligne ; le reste de la ligne est un commentaire."));
      break;
    }
    i = zu + 2;
  }
  const QStringView inhalt = Getrimmt(ohne);
  // A blank line or one with nothing but comments is no finding, even after DATEIENDE.
  if (inhalt.isEmpty()) return;

  if (m_EndeGesehen) {
    if (!m_NachEndeGemeldet)
      Melde(nummer, Art::Warnung,
            Grund::Aus("Nach DATEIENDE folgt noch Inhalt; er wird nicht gelesen.",
                       "There is content after DATEIENDE; it is not read.",
                       "Du contenu suit DATEIENDE ; il n'est pas lu."));
    m_NachEndeGemeldet = true;
    return;
  }
  const qsizetype doppelpunkt = inhalt.indexOf(QLatin1Char(':'));
  const QStringView kopf = Getrimmt(doppelpunkt < 0 ? inhalt : inhalt.first(doppelpunkt));
  // What follows the name may be at most the colon: "DATEIENDE" and "dateiende :" end the list,
  // while "DATEIENDE:x;" is read as an ordinary element.
  if (kopf.compare(u"DATEIENDE", Qt::CaseInsensitive) == 0 && Getrimmt(inhalt.mid(kopf.size())).size() <= 1) {
    m_EndeGesehen = true;
    return;
  }
  if (doppelpunkt < 0 || !IstName(kopf)) {
    Melde(nummer, Art::Fehler,
          Grund::Aus("Die Zeile ist kein Element der Form NAME:Wert;Wert; und wird nicht gelesen: \"%1\"",
                     "The line is no element of the form NAME:value;value; and is not read: \"%1\"",
                     "La ligne n'est pas un élément de la forme NOM:valeur;valeur; et n'est pas lue : « %1 »",
                     inhalt.left(60).toString()));
    return;
  }
  DsvElement element;
  element.Name = Text(kopf.toString().toUpper());
  element.Zeile = nummer;
  QStringView werte = Getrimmt(inhalt.mid(doppelpunkt + 1));
  if (!werte.isEmpty()) {
    if (!werte.endsWith(QLatin1Char(';')))
      Melde(nummer, Art::Warnung,
            Grund::Aus("Dem letzten Wert von %1 fehlt das abschließende \";\".",
                       "The last value of %1 lacks its closing \";\".",
                       "Il manque le \";\" final à la dernière valeur de %1.", element.Name));
    else
      werte.chop(1);
    element.Attribute.reserve(werte.count(QLatin1Char(';')) + 1);
    for (QStringView wert : werte.split(QLatin1Char(';'))) element.Attribute.append(Text(Getrimmt(wert)));
  }

  if (element.Name == QLatin1String("FORMAT")) {
    if (m_FormatGesehen) {
      Melde(nummer, Art::Fehler,
            Grund::Aus("Die Datei hat eine zweite FORMAT-Zeile.", "The file has a second FORMAT line.",
                       "Le fichier a une deuxième ligne FORMAT."));
      // The first FORMAT line stays in force; kind and version of the second are ignored.
      return;
    }
    m_FormatGesehen = true;
    m_Listart = element.Attribut(1);
    const QString version = element.Attribut(2);
    if (version == QLatin1String("7") || version == QLatin1String("8")) {
      // With any other version m_Format stays 0 and the error stands, but the elements that follow
      // are still read.
      m_Format = version.toInt();
    } else {
      Melde(nummer, Art::Fehler,
            Grund::Aus("Die Datei ist im Format \"%1\" geschrieben; gelesen werden die Formate 7 und 8.",
                       "The file is written in format \"%1\"; formats 7 and 8 are read.",
                       "Le fichier est écrit au format « %1 » ; les formats 7 et 8 sont lus.", version));
    }
    // FORMAT is never stored itself, so an element already in the list must have come before it.
    if (!m_Elemente.isEmpty())
      Melde(nummer, Art::Warnung,
            Grund::Aus("FORMAT sollte das erste Element der Datei sein.",
                       "FORMAT should be the first element of the file.",
                       "FORMAT devrait être le premier élément du fichier."));
    return;
  }
  m_Elemente.append(std::move(element));
}

// Keys are views, so looking up a known text copies nothing. The QString kept as the value shares
// its characters with the key and keeps them alive; the hash must therefore hold both together,
// and its values must not be edited.
QString DsvListe::Text(QStringView text) {
  const auto gefunden = m_Texte.constFind(text);
  if (gefunden != m_Texte.constEnd()) return *gefunden;
  const QString neu = text.toString();
  m_Texte.insert(neu, neu);  // the key views the kept copy's characters
  return neu;
}

bool DsvListe::IstListart(QStringView art) const { return m_Listart.compare(art, Qt::CaseInsensitive) == 0; }

// Compares exactly, against names stored in upper case: a name in lower case finds nothing.
QList<DsvElement> DsvListe::Elemente(QStringView name) const {
  QList<DsvElement> gefunden;
  for (const DsvElement& e : m_Elemente)
    if (e.Name == name) gefunden.append(e);
  return gefunden;
}

// The pointer leads into m_Elemente and is valid only as long as this list lives and is not
// assigned to.
const DsvElement* DsvListe::Erstes(QStringView name) const {
  for (const DsvElement& e : m_Elemente)
    if (e.Name == name) return &e;
  return nullptr;
}

bool DsvListe::HatFehler() const { return DsvBefund::HatFehler(m_Befunde); }

// Fuege caps the number of findings but raises the last one to an error if an error is left out,
// so HatFehler stays right for a file with hundreds of warnings before its first error.
void DsvListe::Melde(int zeile, DsvBefund::Art art, DsvBefund::Grundtext grund) {
  DsvBefund::Fuege(m_Befunde, zeile, art, std::move(grund));
}
