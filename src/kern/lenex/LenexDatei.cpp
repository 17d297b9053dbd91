/*
 * Turns the bytes of a Lenex file, plain XML or a zip holding one such file, into the tree of
 * Lenex structs inside a LenexDatei. AusBytes unpacks if needed, checks the encoding and, if no
 * error came up, lets LenexLeser pass once over the XML. Each element function reads attributes
 * first, then its children through Kinder, and the recursion stays in step because every element
 * is read up to its end tag. Faults become findings with a line number; after a warning reading
 * goes on. References by id are checked when a meet is complete.
 */
#include "kern/lenex/LenexDatei.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <limits>

#include "kern/data/Eingabedatei.h"
#include "kern/dsv/Zipinhalt.h"
#include "kern/lenex/LenexWerte.h"

namespace {

using Art = DsvBefund::Art;
using Grund = DsvBefund::Grundtext;

// Joins the permitted words for the text of a finding, so the user sees what would have been
// accepted.
QString Wertliste(const QStringList& werte) { return werte.join(QStringLiteral(", ")); }

}  // namespace

// One pass over the XML: each element of the tree a club program touches has its
// function, which takes the element's attributes and then its children, and returns
// at the element's end. Children it knows but does not need are skipped quietly,
// any other child with a finding.
class LenexLeser {
 public:
  // The parser takes m_Inhalt as it is at this moment, so the content must be unpacked and checked
  // before a reader is constructed. Results and findings go straight into `datei`, which has to
  // outlive the reader.
  explicit LenexLeser(LenexDatei& datei) : m_Datei(datei), m_Xml(datei.m_Inhalt) {}

  void Lies();

 private:
  // The attributes of the element just opened, taken one by one with a finding for
  // every value that cannot be taken.
  class Attribute {
   public:
    // Has to be constructed while the parser still stands on the start tag. Attributes, name and
    // line are copied here, because reading the children moves the parser on; the copies let a
    // value be asked for, or complained about, later.
    explicit Attribute(LenexLeser& leser)
        : m_Leser(leser),
          m_Werte(leser.m_Xml.attributes()),
          m_Element(leser.m_Xml.name().toString()),
          m_Zeile(leser.Zeile()) {}

    // True for an attribute that is there but empty, which Text cannot tell from one that is not
    // there.
    bool Hat(QStringView name) const { return Suche(name) != nullptr; }
    QString Text(QStringView name, bool pflicht = false) const {
      const QXmlStreamAttribute* a = Suche(name);
      if (!a) {
        // Only an absent attribute is told as missing. One written as name="" passes as an empty
        // text without a finding, and the typed readers below then take their default.
        if (pflicht) Fehlt(name);
        return {};
      }
      return a->value().toString();
    }
    // A signed number, at least `kleinste`; `vorgabe` when missing or not such a number.
    int Zahl(QStringView name, int vorgabe, bool pflicht = false,
             int kleinste = std::numeric_limits<int>::min()) const {
      const QString t = Text(name, pflicht);
      if (t.isEmpty()) return vorgabe;
      bool gut = false;
      // Spaces around the number are tolerated. A number too large for int also clears `gut` and
      // is told as no number.
      const int wert = t.trimmed().toInt(&gut);
      if (!gut)
        Unlesbar(name, t, Sprachtext("keine Zahl", "not a number", "n'est pas un nombre"));
      else if (wert < kleinste)
        Unlesbar(
            name, t,
            Sprachtext(QStringLiteral("kleiner als %1").arg(kleinste), QStringLiteral("less than %1").arg(kleinste),
                       QStringLiteral("est inférieur à %1").arg(kleinste)));
      // For example eventid="0" read with kleinste = 1 is a number but below the bound: it gets a
      // finding and yields `vorgabe`. Callers choose a default that lies outside the useful range,
      // mostly 0 or -1, and test for it afterwards.
      return gut && wert >= kleinste ? wert : vorgabe;
    }
    QDate Datum(QStringView name, bool pflicht = false) const {
      const QString t = Text(name, pflicht);
      if (t.isEmpty()) return {};
      // A day that does not exist, such as 2024-02-30, gives an invalid QDate just as a wrong
      // format does. Callers therefore see the same invalid date for absent and unreadable values;
      // the finding is the only difference.
      const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
      if (!d.isValid())
        Unlesbar(name, t,
                 Sprachtext("kein Datum JJJJ-MM-TT", "not a date YYYY-MM-DD", "n'est pas une date AAAA-MM-JJ"));
      return d;
    }
    QTime Uhrzeit(QStringView name) const {
      const QString t = Text(name);
      if (t.isEmpty()) return {};
      const QTime z = QTime::fromString(t, QStringLiteral("HH:mm"));
      if (!z.isValid())
        Unlesbar(name, t, Sprachtext("keine Uhrzeit HH:MM", "not a time of day HH:MM", "n'est pas une heure HH:MM"));
      return z;
    }
    qint64 Zeit(QStringView name, bool pflicht = false) const {
      const QString t = Text(name, pflicht);
      // -1 is also the result for an unreadable time below, so whoever uses the value has to test
      // for more than zero and not for a finding.
      if (t.isEmpty()) return -1;
      const std::optional<qint64> z = LenexZeitInHundertstel(t);
      if (!z)
        Unlesbar(name, t,
                 Sprachtext("keine Schwimmzeit HH:MM:SS.hh oder NT", "not a swim time HH:MM:SS.hh or NT",
                            "n'est pas un temps de nage HH:MM:SS.cc ou NT"));
      return z.value_or(-1);
    }
    // One word of `werte`; `vorgabe` when missing or outside the list.
    QString Wort(QStringView name, const QStringList& werte, const QString& vorgabe = {}, bool pflicht = false) const {
      const QString t = Text(name, pflicht);
      if (t.isEmpty()) return vorgabe;
      // The comparison is exact: "m" or " M" is not "M". The default is not itself checked against
      // the list, which lets Ergebnis pass the raw status as its own default and so keep an
      // unknown word.
      if (werte.contains(t)) return t;
      Unlesbar(name, t,
               Sprachtext(QStringLiteral("keiner der Werte ") + Wertliste(werte),
                          QStringLiteral("none of the values ") + Wertliste(werte),
                          QStringLiteral("n'est aucune des valeurs ") + Wertliste(werte)));
      return vorgabe;
    }

   private:
    const QXmlStreamAttribute* Suche(QStringView name) const {
      for (const QXmlStreamAttribute& a : m_Werte)
        if (a.qualifiedName() == name) return &a;
      return nullptr;
    }
    void Fehlt(QStringView name) const {
      // Uses the stored line, not the parser's present one, so the finding points to the element
      // even if children have been read since.
      m_Leser.Melde(m_Zeile, Art::Warnung,
                    Grund::Aus("%1 hat kein Attribut %2.", "%1 has no attribute %2.", "%1 n'a pas d'attribut %2.",
                               m_Element, name.toString()));
    }
    // One pass of arg(): a "%1" in the file's value stays as it is.
    void Unlesbar(QStringView name, const QString& wert, const Sprachtext& was) const {
      // The German and English sentences bring their own verb before %4. The French one does not,
      // since its negation wraps around the verb; a new `was.F` must therefore begin with its
      // verb, as in "n'est pas un nombre".
      m_Leser.Melde(m_Zeile, Art::Warnung,
                    Grund{QStringLiteral("%1@%2 = \"%3\" ist %4; der Wert wird übergangen.")
                              .arg(m_Element, name.toString(), wert, was.D),
                          QStringLiteral("%1@%2 = \"%3\" is %4; the value is skipped.")
                              .arg(m_Element, name.toString(), wert, was.E),
                          QStringLiteral("%1@%2 = « %3 » %4 ; la valeur est ignorée.")
                              .arg(m_Element, name.toString(), wert, was.F)});
    }

    LenexLeser& m_Leser;
    QXmlStreamAttributes m_Werte;
    QString m_Element;
    int m_Zeile;
  };

  // The parser's present position. Functions that need an element's line store it before they read
  // children, after which it would be that of a later tag.
  int Zeile() const { return static_cast<int>(m_Xml.lineNumber()); }
  void Melde(int zeile, Art art, Grund grund) { m_Datei.Melde(zeile, art, std::move(grund)); }

  // Reads the children of the element just opened up to its end: `nimm(name)` takes a
  // child it wants (to its end) and says so; the others are skipped, with a finding
  // unless `still` names them.
  template <class Nimm>
  void Kinder(std::initializer_list<const char*> still, Nimm&& nimm);
  // The element just opened has no children of its own that matter.
  void Uebergehe(std::initializer_list<const char*> still = {}) {
    // Has to be called even for an element without children: it is what consumes the end tag. Left
    // out, the parent's Kinder would take that end tag for its own, return too early, and every
    // level above would be one element off.
    Kinder(still, [](QStringView) { return false; });
  }
  // A collection (SESSIONS, EVENTS …): only `einzeln` in it.
  template <class Nimm>
  void Sammlung(const char* einzeln, Nimm&& nimm) {
    // `nimm` must read its element to the end, because true is returned for it without a check.
    // Everything in the collection with another name is refused and so gets a finding.
    Kinder({}, [&](QStringView name) {
      if (name != QLatin1String(einzeln)) return false;
      nimm();
      return true;
    });
  }
  void Uebergangen(int zeile, const QString& element, const char* ohne) {
    // Tells the finding and nothing else. Dropping the element is up to the caller, which usually
    // sees it by an id of 0.
    Melde(zeile, Art::Warnung,
          Grund::Aus("%1 ohne gültiges %2 wird übergangen.", "%1 without a valid %2 is skipped.",
                     "%1 sans %2 valide est ignoré.", element, QString::fromLatin1(ohne)));
  }

  void Lenex();
  void Hersteller();
  LenexKontakt Kontakt();
  LenexGebuehr Gebuehr(bool mitTyp);
  QList<LenexGebuehr> Gebuehren();
  void Veranstaltung();
  LenexAbschnitt Abschnitt();
  void Wettkampf(LenexAbschnitt& abschnitt);
  LenexSchwimmart Schwimmart();
  LenexAltersgruppe Altersgruppe(bool mitId);
  LenexVerein Verein();
  LenexAthlet Athlet();
  LenexStaffel Staffel();
  LenexKampfrichter Kampfrichter();
  // ENTRIES or RESULTS of an athlete or a relay, when `name` is one of them.
  bool Starts(QStringView name, QList<LenexMeldung>& meldungen, QList<LenexErgebnis>& ergebnisse);
  LenexMeldung Meldung();
  LenexErgebnis Ergebnis();
  QList<LenexStaffelposition> Staffelpositionen();
  LenexPflichtzeitliste Pflichtzeitliste();
  // Needs m_Eventzeilen to hold the events of this very meet, so it has to run before the next
  // meet clears the table.
  void PruefeVerweise(const LenexVeranstaltung& meet);

  LenexDatei& m_Datei;
  QXmlStreamReader m_Xml;
  QHash<int, int> m_Eventzeilen;  // eventid → line, of the meet being read
};

template <class Nimm>
void LenexLeser::Kinder(std::initializer_list<const char*> still, Nimm&& nimm) {
  // A copy, since name() follows the parser and would name a child by the time a finding needs the
  // parent.
  const QString eltern = m_Xml.name().toString();
  // Text broken up by child elements arrives in several pieces; one finding per element is enough.
  bool textGemeldet = false;
  // atEnd() is also true after an XML error. Each nested Kinder then returns, the recursion
  // unwinds up to Lies, and the error is told there once.
  while (!m_Xml.atEnd()) {
    switch (m_Xml.readNext()) {
      // This end tag is the parent's own, because each child is consumed whole below. In
      // <FEES><FEE value="500"/></FEES> the Kinder inside Gebuehr takes the end of FEE, and the
      // next end tag seen here is that of FEES.
      case QXmlStreamReader::EndElement: return;
      case QXmlStreamReader::Characters:
        // The indentation between elements arrives as characters too and must not raise a finding.
        if (!m_Xml.isWhitespace() && !textGemeldet) {
          Melde(Zeile(), Art::Warnung,
                Grund::Aus("Text in %1 wird übergangen.", "Text in %1 is skipped.", "Le texte dans %1 est ignoré.",
                           eltern));
          textGemeldet = true;
        }
        break;
      case QXmlStreamReader::StartElement: {
        // Kept as a string, because `nimm` gets a view of it and reads on while it may still be
        // comparing.
        const QString name = m_Xml.name().toString();
        // The agreement with `nimm`: true means the child was read up to its end tag, false means
        // nothing was read. A function that reads and then returns false would make the skip below
        // swallow the wrong element.
        if (nimm(QStringView(name))) break;
        bool bekannt = false;
        for (const char* s : still) bekannt = bekannt || name == QLatin1String(s);
        if (!bekannt)
          Melde(Zeile(), Art::Warnung,
                Grund::Aus("Das Element %1 gehört nicht in %2 und wird übergangen.",
                           "The element %1 does not belong in %2 and is skipped.",
                           "L'élément %1 n'a pas sa place dans %2 et est ignoré.", name, eltern));
        // Also passes over all descendants, so nothing inside a skipped element raises findings of
        // its own.
        m_Xml.skipCurrentElement();
        break;
      }
      // Comments and processing instructions are passed over without a finding.
      default: break;
    }
  }
}

void LenexLeser::Lies() {
  // Tells a file without any root element from one that breaks off inside it; the two get
  // different findings at the end.
  bool wurzel = false;
  while (!m_Xml.atEnd()) {
    const QXmlStreamReader::TokenType t = m_Xml.readNext();
    if (t == QXmlStreamReader::StartDocument) {
      // Without a declaration the name is empty and UTF-8 is assumed. A file that declares
      // ISO-8859-1 is refused here even if its bytes happen to be valid UTF-8, as pure ASCII is.
      const QString kodierung = m_Xml.documentEncoding().toString();
      const bool utf8 = kodierung.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0 ||
                        kodierung.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
      if (!kodierung.isEmpty() && !utf8) {
        Melde(Zeile(), Art::Fehler,
              Grund::Aus(
                  "Die Datei nennt die Kodierung %1; Lenex-Dateien werden in UTF-8 gelesen. Bitte den Ausrichter "
                  "um eine UTF-8-Datei.",
                  "The file names the encoding %1; Lenex files are read in UTF-8. Ask the organiser for a UTF-8 file.",
                  "Le fichier indique l'encodage %1 ; les fichiers Lenex sont lus en UTF-8. Demandez un fichier UTF-8 "
                  "à l'organisateur.",
                  kodierung));
        // Leaves at once, so that no finding about malformed XML is added to the real cause.
        return;
      }
    } else if (t == QXmlStreamReader::StartElement) {
      wurzel = true;  // a second root is the parser's error
      if (m_Xml.name() != QLatin1String("LENEX")) {
        Melde(Zeile(), Art::Fehler,
              Grund::Aus("Die Datei ist keine Lenex-Datei: ihr Wurzelelement ist %1 statt LENEX.",
                         "The file is no Lenex file: its root element is %1, not LENEX.",
                         "Le fichier n'est pas un fichier Lenex : son élément racine est %1 et non LENEX.",
                         m_Xml.name().toString()));
        return;
      }
      // Returns at the end of LENEX. The loop goes on to the end of the file, so garbage after the
      // root still comes out as a parser error.
      Lenex();
    }
  }
  // An empty file ends prematurely for the parser as well, but "no LENEX element" says more to the
  // user than an XML error, so that case is left to the branch below. Meets read before an XML
  // error stay in the data, with this finding beside them.
  if (m_Xml.hasError() && !(!wurzel && m_Xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)) {
    Melde(Zeile(), Art::Fehler,
          Grund::Aus("Die Datei ist kein wohlgeformtes XML (Spalte %1): %2",
                     "The file is not well-formed XML (column %1): %2",
                     "Le fichier n'est pas du XML bien formé (colonne %1) : %2", QString::number(m_Xml.columnNumber()),
                     m_Xml.errorString()));
  } else if (!wurzel) {  // also an empty file or one of comments only
    Melde(0, Art::Fehler,
          Grund::Aus("Die Datei hat kein Element LENEX: sie ist keine Lenex-Datei.",
                     "The file has no LENEX element: it is no Lenex file.",
                     "Le fichier n'a pas d'élément LENEX : ce n'est pas un fichier Lenex."));
  }
}

void LenexLeser::Lenex() {
  const Attribute a(*this);
  m_Datei.m_Version = a.Text(u"version");
  // No version at all is a warning and reading goes on. One that is given must be "3" or begin
  // with "3.": "3.0" passes, while "2.0", "30" and an empty version="" are errors.
  if (!a.Hat(u"version"))
    Melde(Zeile(), Art::Warnung,
          Grund::Aus("LENEX nennt keine Version; die Datei wird als Lenex 3 gelesen.",
                     "LENEX names no version; the file is read as Lenex 3.",
                     "LENEX n'indique pas de version ; le fichier est lu comme Lenex 3."));
  else if (m_Datei.m_Version != QLatin1String("3") && !m_Datei.m_Version.startsWith(QLatin1String("3."))) {
    Melde(Zeile(), Art::Fehler,
          Grund::Aus("Die Datei ist in Lenex %1 geschrieben; gelesen wird Lenex 3.",
                     "The file is written in Lenex %1; Lenex 3 is read.",
                     "Le fichier est écrit en Lenex %1 ; Lenex 3 est lu.", m_Datei.m_Version));
    // The content is passed over, but the parser still goes through it, so Lies returns to a
    // consistent position and malformed XML further on is found too.
    m_Xml.skipCurrentElement();
    return;
  }
  // Record lists are a regular part of the format that is not needed here, so they are skipped
  // without a finding.
  Kinder({"RECORDLISTS"}, [&](QStringView name) {
    if (name == u"CONSTRUCTOR")
      Hersteller();
    else if (name == u"MEETS")
      Sammlung("MEET", [&] { Veranstaltung(); });
    else if (name == u"TIMESTANDARDLISTS")
      Sammlung("TIMESTANDARDLIST", [&] {
        const LenexPflichtzeitliste l = Pflichtzeitliste();
        // A list without an id could not be named by any TIMESTANDARDREF. Pflichtzeitliste has
        // already told the finding.
        if (l.Id != 0) m_Datei.m_Pflichtzeitlisten.append(l);
      });
    else
      return false;
    return true;
  });
}

void LenexLeser::Hersteller() {
  const Attribute a(*this);
  // Written in place, so a second CONSTRUCTOR in the file would overwrite the first.
  LenexHersteller& h = m_Datei.m_Hersteller;
  h.Name = a.Text(u"name");
  h.Registrierung = a.Text(u"registration");
  h.Version = a.Text(u"version");
  Kinder({}, [&](QStringView name) {
    if (name != u"CONTACT") return false;
    h.Kontakt = Kontakt();
    return true;
  });
}

// Shared by CONSTRUCTOR, MEET and CLUB. No attribute is demanded: what the contact lacks stays
// empty without a finding.
LenexKontakt LenexLeser::Kontakt() {
  const Attribute a(*this);
  LenexKontakt k;
  k.Name = a.Text(u"name");
  k.Strasse = a.Text(u"street");
  k.Strasse2 = a.Text(u"street2");
  k.Plz = a.Text(u"zip");
  k.Ort = a.Text(u"city");
  k.Land = a.Text(u"country");
  k.Telefon = a.Text(u"phone");
  k.Mobil = a.Text(u"mobile");
  k.Fax = a.Text(u"fax");
  k.Email = a.Text(u"email");
  k.Internet = a.Text(u"internet");
  Uebergehe();
  return k;
}

LenexGebuehr LenexLeser::Gebuehr(bool mitTyp) {
  const Attribute a(*this);
  LenexGebuehr g;
  g.Zeile = Zeile();
  // In an event the fee is per entry; a type there is kept as written (seen).
  g.Typ = mitTyp ? a.Wort(u"type", Lenexwerte::Gebuehrtypen, {}, true) : a.Text(u"type");
  // Negative or unreadable amounts are told and become 0, which afterwards looks like a fee of
  // nothing.
  g.Cent = a.Zahl(u"value", 0, true, 0);
  g.Waehrung = a.Text(u"currency");
  Uebergehe();
  return g;
}

QList<LenexGebuehr> LenexLeser::Gebuehren() {
  QList<LenexGebuehr> gebuehren;
  Sammlung("FEE", [&] {
    const LenexGebuehr g = Gebuehr(true);
    // A meet's or session's fee is of use only by its type. Wort leaves the type empty when it is
    // absent or not in the list, and such a fee is dropped.
    if (!g.Typ.isEmpty()) gebuehren.append(g);
  });
  return gebuehren;
}

void LenexLeser::Veranstaltung() {
  const Attribute a(*this);
  LenexVeranstaltung m;
  // Taken before the children are read; the findings about the course further down still have to
  // point to the MEET tag.
  m.Zeile = Zeile();
  m.Name = a.Text(u"name", true);
  m.Ort = a.Text(u"city", true);
  m.Nation = a.Text(u"nation", true);
  m.Bahn = a.Wort(u"course", Lenexwerte::Bahnen);
  m.Zeitmessung = a.Wort(u"timing", Lenexwerte::Zeitmessungen);
  m.Meldeschluss = a.Datum(u"deadline");
  m.Meldeschlusszeit = a.Uhrzeit(u"deadlinetime");
  m.AbmeldungBis = a.Datum(u"withdrawuntil");
  m.MaxMeldungenAthlet = a.Zahl(u"maxentriesathlete", 0, false, 0);
  m.MaxMeldungenStaffel = a.Zahl(u"maxentriesrelay", 0, false, 0);
  m.Veranstalter = a.Text(u"organizer");
  m.Ausrichter = a.Text(u"hostclub");
  // An eventid is unique within one meet only. Without this, event 1 of a second meet would be
  // dropped as a duplicate of the first one's, and references would be checked against foreign
  // events.
  m_Eventzeilen.clear();
  Kinder({"POOL", "FACILITY", "BANK", "POINTTABLE"}, [&](QStringView name) {
    if (name == u"AGEDATE") {
      // A child gets an Attribute object of its own; `a` still holds those of MEET.
      const Attribute d(*this);
      m.Altersdatumtyp = d.Wort(u"type", Lenexwerte::Altersdatumtypen, {}, true);
      m.Altersdatum = d.Datum(u"value", true);
      Uebergehe();
    } else if (name == u"QUALIFY") {
      const Attribute q(*this);
      m.NachweisVon = q.Datum(u"from");
      m.NachweisBis = q.Datum(u"until");
      Uebergehe();
    } else if (name == u"CONTACT") {
      m.Kontakt = Kontakt();
    } else if (name == u"FEES") {
      m.Gebuehren = Gebuehren();
    } else if (name == u"SESSIONS") {
      Sammlung("SESSION", [&] {
        // Abschnitt is the exception among the element functions: it takes the attributes and
        // leaves the parser on the start tag. The Kinder call after it must therefore follow
        // directly, as it is what reads up to the end of SESSION.
        LenexAbschnitt s = Abschnitt();
        Kinder({"JUDGES", "POOL"}, [&](QStringView kind) {
          if (kind == u"FEES")
            s.Gebuehren = Gebuehren();
          else if (kind == u"EVENTS")
            Sammlung("EVENT", [&] { Wettkampf(s); });
          else
            return false;
          return true;
        });
        // Tested after the children are read and not before, so that a session that is dropped is
        // still consumed whole. Abschnitt has told the finding.
        if (s.Nummer > 0) m.Abschnitte.append(s);
      });
    } else if (name == u"CLUBS") {
      // A club is kept in every case, even without a name or code; what it lacks is told as its
      // attributes are read.
      Sammlung("CLUB", [&] { m.Vereine.append(Verein()); });
    } else {
      return false;
    }
    return true;
  });
  // An unknown course word counts as none here, because Wort returned it empty. A meet without a
  // course is fine if each session names one: with sessions "LCM" and empty, the second raises the
  // finding.
  if (m.Bahn.isEmpty()) {
    for (const LenexAbschnitt& s : m.Abschnitte)
      if (s.Bahn.isEmpty()) {
        Melde(m.Zeile, Art::Warnung,
              Grund::Aus("MEET nennt keine Bahn (course), und Abschnitt %1 auch nicht.",
                         "MEET names no course, and neither does session %1.",
                         "MEET n'indique pas de bassin (course), la session %1 non plus.", s.Nummer));
        // One finding per meet is enough, so the first session without a course ends the search.
        break;
      }
  }
  // Must wait until all children are read, because CLUBS may stand before SESSIONS and an event
  // may name a later one as its preceding round.
  PruefeVerweise(m);
  // Appended even if the XML broke off inside the meet, so the part read so far stays available
  // next to the error.
  m_Datei.m_Veranstaltungen.append(m);
}

LenexAbschnitt LenexLeser::Abschnitt() {
  const Attribute a(*this);
  LenexAbschnitt s;
  s.Zeile = Zeile();
  // Numbers count from 1, which leaves 0 free as the mark for a session to be dropped.
  s.Nummer = a.Zahl(u"number", 0, true, 1);
  s.Datum = a.Datum(u"date", true);
  s.Beginn = a.Uhrzeit(u"daytime");
  s.Einlass = a.Uhrzeit(u"warmupfrom");
  s.Kampfrichtersitzung = a.Uhrzeit(u"officialmeeting");
  s.Name = a.Text(u"name");
  s.Bahn = a.Wort(u"course", Lenexwerte::Bahnen);
  if (s.Nummer <= 0) Uebergangen(s.Zeile, QStringLiteral("SESSION"), "number");
  return s;
}

void LenexLeser::Wettkampf(LenexAbschnitt& abschnitt) {
  const Attribute a(*this);
  LenexWettkampf e;
  e.Zeile = Zeile();
  e.EventId = a.Zahl(u"eventid", 0, true, 1);
  e.Nummer = a.Zahl(u"number", 0, true);
  e.Geschlecht = a.Wort(u"gender", {"A", "M", "F", "X"}, QStringLiteral("A"));
  e.Runde = a.Wort(u"round", Lenexwerte::Runden, QStringLiteral("TIM"));
  // Real files write -1 for none.
  e.VorlaufId = qMax(0, a.Zahl(u"preveventid", 0, false, -1));
  e.Typ = a.Wort(u"type", {"MASTERS"});
  // Needed as a flag of its own, since a default LenexSchwimmart has a relay count of 1 and does
  // not show that no SWIMSTYLE was there.
  bool mitArt = false;
  Kinder({"HEATS"}, [&](QStringView name) {
    if (name == u"SWIMSTYLE") {
      e.Art = Schwimmart();
      mitArt = true;
    } else if (name == u"FEE") {
      e.Gebuehr = Gebuehr(false);
      e.HatGebuehr = true;
    } else if (name == u"AGEGROUPS") {
      Sammlung("AGEGROUP", [&] { e.Altersgruppen.append(Altersgruppe(true)); });
    } else if (name == u"TIMESTANDARDREFS") {
      Sammlung("TIMESTANDARDREF", [&] {
        const Attribute r(*this);
        const int id = r.Zahl(u"timestandardlistid", 0, true);
        if (id != 0) e.Pflichtzeitlisten.append(id);
        // A fee inside the reference is known but not needed, so it goes without a finding.
        Uebergehe({"FEE"});
      });
    } else {
      return false;
    }
    return true;
  });
  // The three refusals come after the children so the parser already stands at the end of EVENT
  // when the function returns. They also come before the insert: an event dropped here is unknown
  // to PruefeVerweise, which then tells the entries that refer to it.
  if (e.EventId == 0) {
    Uebergangen(e.Zeile, QStringLiteral("EVENT"), "eventid");
    return;
  }
  if (!mitArt) {
    Melde(e.Zeile, Art::Warnung,
          Grund::Aus("EVENT %1 hat keinen SWIMSTYLE und wird übergangen.", "EVENT %1 has no SWIMSTYLE and is skipped.",
                     "EVENT %1 n'a pas de SWIMSTYLE et est ignoré.", e.EventId));
    return;
  }
  // The first event with an id wins. Keeping both would make a lookup by eventid depend on their
  // order.
  if (m_Eventzeilen.contains(e.EventId)) {
    Melde(e.Zeile, Art::Warnung,
          Grund::Aus("EVENT eventid %1 steht schon in Zeile %2; dieses wird übergangen.",
                     "EVENT eventid %1 is already given in line %2; this one is skipped.",
                     "EVENT eventid %1 figure déjà à la ligne %2 ; celui-ci est ignoré.", e.EventId,
                     m_Eventzeilen.value(e.EventId)));
    return;
  }
  // Goes together with the append below: the table must list accepted events and no others. Its
  // line number is what the finding on a later duplicate cites.
  m_Eventzeilen.insert(e.EventId, e.Zeile);
  abschnitt.Wettkaempfe.append(e);
}

LenexSchwimmart LenexLeser::Schwimmart() {
  const Attribute a(*this);
  LenexSchwimmart s;
  s.Strecke = a.Zahl(u"distance", 0, true, 1);
  // Falls back to 1 with a finding, so a style with an unreadable relay count passes for an
  // individual one.
  s.Staffelanzahl = a.Zahl(u"relaycount", 1, true, 1);
  // UNKNOWN is the format's own word, so later code meets a regular value even when the stroke
  // could not be read.
  s.Lage = a.Wort(u"stroke", Lenexwerte::Lagen, QStringLiteral("UNKNOWN"), true);
  s.Technik = a.Wort(u"technique", Lenexwerte::Techniken);
  s.Name = a.Text(u"name");
  Uebergehe();
  return s;
}

LenexAltersgruppe LenexLeser::Altersgruppe(bool mitId) {
  const Attribute a(*this);
  LenexAltersgruppe g;
  g.Zeile = Zeile();
  // The age group of a time standard list is read without an id; demanding one there would raise a
  // finding for each such list.
  if (mitId) g.Id = a.Zahl(u"agegroupid", 0, true);
  // -1 is a proper value meaning no bound, so it is let through in silence. From -2 downwards
  // there is a finding, and the result is -1 as well.
  g.AlterMin = a.Zahl(u"agemin", -1, true, -1);
  g.AlterMax = a.Zahl(u"agemax", -1, true, -1);
  g.Geschlecht = a.Wort(u"gender", {"M", "F", "X", "A"});
  g.Berechnung = a.Wort(u"calculate", {"SINGLE", "TOTAL"});
  g.Name = a.Text(u"name");
  Uebergehe({"RANKINGS"});
  return g;
}

LenexVerein LenexLeser::Verein() {
  const Attribute a(*this);
  LenexVerein c;
  c.Zeile = Zeile();
  c.Typ = a.Wort(u"type", Lenexwerte::Vereinstypen, QStringLiteral("CLUB"));
  // The type has to be read before this line, because it decides whether a name is demanded. An
  // unknown type has become CLUB by now, and so needs a name.
  c.Name = a.Text(u"name", c.Typ != QLatin1String("UNATTACHED"));
  c.Code = a.Text(u"code");
  c.Nation = a.Text(u"nation");
  c.Region = a.Text(u"region");
  Kinder({}, [&](QStringView name) {
    if (name == u"CONTACT")
      c.Kontakt = Kontakt();
    else if (name == u"ATHLETES")
      Sammlung("ATHLETE", [&] { c.Athleten.append(Athlet()); });
    else if (name == u"RELAYS")
      Sammlung("RELAY", [&] { c.Staffeln.append(Staffel()); });
    else if (name == u"OFFICIALS")
      Sammlung("OFFICIAL", [&] {
        const LenexKampfrichter k = Kampfrichter();
        // Officials without an id are dropped, unlike athletes and relays, which are kept whatever
        // their ids.
        if (k.Id != 0) c.Kampfrichter.append(k);
      });
    else
      return false;
    return true;
  });
  return c;
}

LenexAthlet LenexLeser::Athlet() {
  const Attribute a(*this);
  LenexAthlet t;
  t.Zeile = Zeile();
  // An athlete whose id cannot be read stays in the list with id 0, so the results are not lost
  // with it.
  t.Id = a.Zahl(u"athleteid", 0, true);
  t.Nachname = a.Text(u"lastname", true);
  t.Vorname = a.Text(u"firstname", true);
  t.Namenszusatz = a.Text(u"nameprefix");
  t.Geschlecht = a.Wort(u"gender", {"M", "F"}, {}, true);
  // Real results files have an athlete without a birth date: tolerated quietly.
  t.Geburtsdatum = a.Datum(u"birthdate");
  // Presence decides and not content: an empty license="" is taken as it is, and license_dsv is
  // not looked at.
  t.Lizenz = a.Hat(u"license") ? a.Text(u"license") : a.Text(u"license_dsv");
  t.Nation = a.Text(u"nation");
  Kinder({"HANDICAP"}, [&](QStringView name) { return Starts(name, t.Meldungen, t.Ergebnisse); });
  return t;
}

LenexStaffel LenexLeser::Staffel() {
  const Attribute a(*this);
  LenexStaffel r;
  r.Zeile = Zeile();
  // Optional, so a relay without a number gets 0 and no finding.
  r.Nummer = a.Zahl(u"number", 0);
  r.Geschlecht = a.Wort(u"gender", {"M", "F", "X"}, {}, true);
  r.AlterMin = a.Zahl(u"agemin", -1, true, -1);
  r.AlterMax = a.Zahl(u"agemax", -1, true, -1);
  r.AltersummeMin = a.Zahl(u"agetotalmin", -1, true, -1);
  r.AltersummeMax = a.Zahl(u"agetotalmax", -1, true, -1);
  r.Name = a.Text(u"name");
  Kinder({}, [&](QStringView name) { return Starts(name, r.Meldungen, r.Ergebnisse); });
  return r;
}

// Serves athletes and relays alike. It returns false without having read anything when `name` is
// neither collection, so the result can be handed straight back to Kinder.
bool LenexLeser::Starts(QStringView name, QList<LenexMeldung>& meldungen, QList<LenexErgebnis>& ergebnisse) {
  if (name == u"ENTRIES")
    Sammlung("ENTRY", [&] {
      const LenexMeldung m = Meldung();
      // Without an eventid the entry belongs to no event. Meldung has told this and read the
      // element to its end, so leaving it out is all that remains.
      if (m.EventId != 0) meldungen.append(m);
    });
  else if (name == u"RESULTS")
    Sammlung("RESULT", [&] {
      const LenexErgebnis e = Ergebnis();
      if (e.EventId != 0) ergebnisse.append(e);
    });
  else
    return false;
  return true;
}

LenexKampfrichter LenexLeser::Kampfrichter() {
  const Attribute a(*this);
  LenexKampfrichter k;
  k.Zeile = Zeile();
  k.Id = a.Zahl(u"officialid", 0, true);
  k.Nachname = a.Text(u"lastname", true);
  k.Vorname = a.Text(u"firstname", true);
  k.Geschlecht = a.Wort(u"gender", {"M", "F"});
  k.Stufe = a.Text(u"grade");
  k.Lizenz = a.Text(u"license");
  k.Nation = a.Text(u"nation");
  Uebergehe({"CONTACT"});
  // Told after the children are read, with the stored line. The official is returned all the same,
  // and Verein drops it by the id of 0.
  if (k.Id == 0) Uebergangen(k.Zeile, QStringLiteral("OFFICIAL"), "officialid");
  return k;
}

LenexMeldung LenexLeser::Meldung() {
  const Attribute a(*this);
  LenexMeldung m;
  m.Zeile = Zeile();
  m.EventId = a.Zahl(u"eventid", 0, true, 1);
  // Not demanded, since an entry without a time is regular: it gets -1 with no finding. Ergebnis
  // demands its swimtime.
  m.Hundertstel = a.Zeit(u"entrytime");
  m.Bahn = a.Wort(u"entrycourse", Lenexwerte::Bahnen);
  // 0 means that no age group is named. The id is not compared with the groups of the event, here
  // or in PruefeVerweise.
  m.AltersgruppeId = a.Zahl(u"agegroupid", 0);
  m.Status = a.Wort(u"status", Lenexwerte::Meldestatus);
  Kinder({"MEETINFO"}, [&](QStringView name) {
    if (name != u"RELAYPOSITIONS") return false;
    // Taken for an athlete's entry as well as for a relay's; nothing here tells the two apart.
    m.Positionen = Staffelpositionen();
    return true;
  });
  if (m.EventId == 0) Uebergangen(m.Zeile, QStringLiteral("ENTRY"), "eventid");
  return m;
}

LenexErgebnis LenexLeser::Ergebnis() {
  const Attribute a(*this);
  LenexErgebnis r;
  r.Zeile = Zeile();
  r.ResultId = a.Zahl(u"resultid", 0, true);
  r.EventId = a.Zahl(u"eventid", 0, true, 1);
  // A result whose time is absent or unreadable is still kept, with -1, and IstZeit then sorts it
  // out.
  r.Hundertstel = a.Zeit(u"swimtime", true);
  // A status outside the list (told) is kept, so the swim is no time either.
  r.Status = a.Wort(u"status", Lenexwerte::Ergebnisstatus, a.Text(u"status"));
  Kinder({"SPLITS"}, [&](QStringView name) {
    if (name != u"RELAYPOSITIONS") return false;
    r.Positionen = Staffelpositionen();
    return true;
  });
  if (r.EventId == 0) Uebergangen(r.Zeile, QStringLiteral("RESULT"), "eventid");
  return r;
}

QList<LenexStaffelposition> LenexLeser::Staffelpositionen() {
  QList<LenexStaffelposition> positionen;
  Sammlung("RELAYPOSITION", [&] {
    const Attribute a(*this);
    LenexStaffelposition p;
    p.Zeile = Zeile();
    // Read without a lower bound because -1 is the number of a reserve. 0 means that none could be
    // read, and the position is left out below.
    p.Nummer = a.Zahl(u"number", 0, true);
    p.AthletId = a.Zahl(u"athleteid", 0, true);
    // A status outside the list becomes empty here, unlike that of a result, which keeps its raw
    // word.
    p.Status = a.Wort(u"status", Lenexwerte::Positionsstatus);
    Uebergehe({"MEETINFO"});
    if (p.Nummer != 0) positionen.append(p);
  });
  return positionen;
}

LenexPflichtzeitliste LenexLeser::Pflichtzeitliste() {
  const Attribute a(*this);
  LenexPflichtzeitliste l;
  l.Zeile = Zeile();
  l.Id = a.Zahl(u"timestandardlistid", 0, true);
  l.Name = a.Text(u"name", true);
  l.Bahn = a.Wort(u"course", Lenexwerte::Bahnen, {}, true);
  l.Geschlecht = a.Wort(u"gender", {"M", "F", "X", "A"}, {}, true);
  l.Typ = a.Wort(u"type", Lenexwerte::Pflichtzeittypen, QStringLiteral("MAXIMUM"));
  Kinder({}, [&](QStringView name) {
    if (name == u"AGEGROUP") {
      l.Altersgruppe = Altersgruppe(false);
      // Without this mark an open list and one whose group has no bounds would look the same,
      // since both hold a group with -1 on either side.
      l.HatAltersgruppe = true;
    } else if (name == u"TIMESTANDARDS") {
      Sammlung("TIMESTANDARD", [&] {
        const Attribute z(*this);
        // Stored because reading SWIMSTYLE moves the parser on before the finding below is told.
        const int zeile = Zeile();
        LenexPflichtzeit p;
        p.Hundertstel = z.Zeit(u"swimtime", true);
        bool mitArt = false;
        Kinder({}, [&](QStringView kind) {
          if (kind != u"SWIMSTYLE") return false;
          p.Art = Schwimmart();
          mitArt = true;
          return true;
        });
        // A time without its style belongs to nothing and is told. One with a style but no time
        // above zero is dropped without another finding, as Zeit has told the unreadable and
        // absent ones.
        if (!mitArt)
          Uebergangen(zeile, QStringLiteral("TIMESTANDARD"), "SWIMSTYLE");
        else if (p.Hundertstel > 0)
          l.Zeiten.append(p);
      });
    } else {
      return false;
    }
    return true;
  });
  // Lenex() makes the same test on the id and leaves the list out.
  if (l.Id == 0) Uebergangen(l.Zeile, QStringLiteral("TIMESTANDARDLIST"), "timestandardlistid");
  return l;
}

// Adds warnings and changes nothing in the meet. Entries and results with an unknown event stay in
// the lists, so code that looks up their event has to expect a nullptr.
void LenexLeser::PruefeVerweise(const LenexVeranstaltung& meet) {
  for (const LenexAbschnitt& s : meet.Abschnitte)
    for (const LenexWettkampf& e : s.Wettkaempfe)
      if (e.VorlaufId != 0 && !m_Eventzeilen.contains(e.VorlaufId))
        Melde(e.Zeile, Art::Warnung,
              Grund::Aus("EVENT %1 nennt als Vorlauf (preveventid) %2, das kein EVENT dieses MEET ist.",
                         "EVENT %1 names %2 as its preceding round (preveventid), which is no EVENT of this MEET.",
                         "EVENT %1 indique %2 comme tour précédent (preveventid), qui n'est pas un EVENT de ce MEET.",
                         e.EventId, e.VorlaufId));
  // An eventid of 0 does not get here, because Starts has already left such entries and results
  // out.
  auto pruefe = [&](int eventid, int zeile, const char* element) {
    if (!m_Eventzeilen.contains(eventid))
      Melde(zeile, Art::Warnung,
            Grund::Aus("%1 nennt eventid %2, das kein EVENT dieses MEET ist.",
                       "%1 names eventid %2, which is no EVENT of this MEET.",
                       "%1 indique eventid %2, qui n'est pas un EVENT de ce MEET.", QString::fromLatin1(element),
                       eventid));
  };
  // a leg names its swimmer by an athleteid of any club of the meet
  QSet<int> athleten;
  // Gathered over all clubs before any leg is checked, so that a relay can name a swimmer of a
  // club further down. A 0 from an athlete without an id does no harm, since legs with 0 are not
  // looked up.
  for (const LenexVerein& c : meet.Vereine)
    for (const LenexAthlet& t : c.Athleten) athleten.insert(t.Id);
  auto pruefeBeine = [&](const QList<LenexStaffelposition>& positionen) {
    for (const LenexStaffelposition& p : positionen)
      if (p.AthletId != 0 && !athleten.contains(p.AthletId))  // one without is told as it is read
        Melde(p.Zeile, Art::Warnung,
              Grund::Aus("RELAYPOSITION %1 nennt athleteid %2, das kein ATHLETE dieses MEET ist.",
                         "RELAYPOSITION %1 names athleteid %2, which is no ATHLETE of this MEET.",
                         "RELAYPOSITION %1 indique athleteid %2, qui n'est pas un ATHLETE de ce MEET.", p.Nummer,
                         p.AthletId));
  };
  // Entries and results are distinct types without a common base, hence the two loops with the
  // same checks.
  auto pruefeStarts = [&](const QList<LenexMeldung>& meldungen, const QList<LenexErgebnis>& ergebnisse) {
    for (const LenexMeldung& m : meldungen) {
      pruefe(m.EventId, m.Zeile, "ENTRY");
      pruefeBeine(m.Positionen);
    }
    for (const LenexErgebnis& r : ergebnisse) {
      pruefe(r.EventId, r.Zeile, "RESULT");
      pruefeBeine(r.Positionen);
    }
  };
  for (const LenexVerein& c : meet.Vereine) {
    for (const LenexAthlet& t : c.Athleten) pruefeStarts(t.Meldungen, t.Ergebnisse);
    for (const LenexStaffel& r : c.Staffeln) pruefeStarts(r.Meldungen, r.Ergebnisse);
  }
}

// Goes through the sessions in file order. The pointers lead into this meet's own lists, so they
// hold only while the meet lives and is not changed.
const LenexWettkampf* LenexVeranstaltung::Wettkampf(int eventid, const LenexAbschnitt** abschnitt) const {
  for (const LenexAbschnitt& s : Abschnitte)
    for (const LenexWettkampf& e : s.Wettkaempfe)
      if (e.EventId == eventid) {
        // Set only on a hit. When nothing is found the caller's pointer keeps its old value, so it
        // should start out as nullptr, as in LenexErgebnisse.
        if (abschnitt) *abschnitt = &s;
        return &e;
      }
  return nullptr;
}

LenexDatei LenexDatei::LeseDatei(const QString& pfad) {
  // The size limit applies to the file as it lies on the disk. Entpacke passes the same limit for
  // the unpacked content, since a small archive can hold a very large file.
  return AusBytes(
      LeseEingabedatei(pfad, MaxGroesse,
                       Grund::Aus("Sie ist größer als %1 MB und damit keine Lenex-Datei einer Veranstaltung.",
                                  "It is larger than %1 MB, so it is no meet's Lenex file.",
                                  "Il dépasse %1 Mo et n'est donc pas le fichier Lenex d'une compétition.",
                                  MaxGroesse / (1024 * 1024))));
}

LenexDatei LenexDatei::AusBytes(const QByteArray& bytes) {
  LenexDatei datei;
  // The content decides and not the name, so a zip named .lef is unpacked and plain XML named .lxf
  // is read directly.
  if (Zipinhalt::IstZip(bytes))
    datei.Entpacke(bytes);
  else
    datei.m_Inhalt = bytes;
  // The order matters. After a failed unpacking the content is empty, and reading it would add a
  // misleading "no LENEX element" to the real cause. The encoding comes next, so that a wrong one
  // is named plainly with its line before the parser sees the bytes.
  if (!datei.HatFehler() && datei.IstUtf8()) LenexLeser(datei).Lies();
  return datei;
}

void LenexDatei::Entpacke(const QByteArray& zip) {
  // Every outcome but a file that was read leaves m_Inhalt empty and adds an error, on which
  // AusBytes stops. A new Stand needs a case here too; without one the empty content would go on
  // to the parser and be told as a file without LENEX.
  const Zipinhalt gepackt = Zipinhalt::EinzigeDatei(zip, MaxGroesse);
  switch (gepackt.Ergebnis) {
    case Zipinhalt::Stand::Gelesen:
      // The name is free, but a path in it is no exchange file's.
      if (gepackt.Name.contains(QLatin1Char('/')) || gepackt.Name.contains(QLatin1Char('\\'))) {
        Melde(0, Art::Fehler,
              Grund::Aus(
                  "Die Datei in der gepackten Lenex-Datei (.lxf) hat einen Pfad im Namen (\"%1\") und wird nicht "
                  "gelesen.",
                  "The file inside the packed Lenex file (.lxf) has a path in its name (\"%1\") and is not read.",
                  "Le fichier du fichier Lenex compressé (.lxf) a un chemin dans son nom (« %1 ») et n'est pas lu.",
                  gepackt.Name));
        return;
      }
      m_Inhalt = gepackt.Bytes;
      return;
    case Zipinhalt::Stand::KeinArchiv:
      Melde(0, Art::Fehler,
            Grund::Aus("Die gepackte Lenex-Datei (.lxf) ist kein lesbares ZIP-Archiv.",
                       "The packed Lenex file (.lxf) is not a readable zip archive.",
                       "Le fichier Lenex compressé (.lxf) n'est pas une archive ZIP lisible."));
      return;
    case Zipinhalt::Stand::NichtEineDatei:
      // Covers the empty archive as well as one with several files; the number in the text tells
      // them apart.
      Melde(0, Art::Fehler,
            Grund::Aus("Die gepackte Lenex-Datei (.lxf) enthält %1 Dateien statt genau einer .lef-Datei.",
                       "The packed Lenex file (.lxf) holds %1 files instead of exactly one .lef file.",
                       "Le fichier Lenex compressé (.lxf) contient %1 fichiers au lieu d'un seul fichier .lef.",
                       gepackt.Dateien));
      return;
    case Zipinhalt::Stand::ZuGross:
      Melde(0, Art::Fehler,
            Grund::Aus(
                "Die Datei in der gepackten Lenex-Datei (.lxf) ist entpackt größer als %1 MB und wird nicht gelesen.",
                "Unpacked, the file inside the packed Lenex file (.lxf) is larger than %1 MB; it is not read.",
                "Décompressé, le fichier du fichier Lenex compressé (.lxf) dépasse %1 Mo ; il n'est pas lu.",
                MaxGroesse / (1024 * 1024)));
      return;
    case Zipinhalt::Stand::Unlesbar:
      Melde(0, Art::Fehler,
            Grund::Aus("Die Datei in der gepackten Lenex-Datei (.lxf) lässt sich nicht entpacken.",
                       "The file inside the packed Lenex file (.lxf) cannot be unpacked.",
                       "Le fichier du fichier Lenex compressé (.lxf) ne peut pas être décompressé."));
      return;
  }
}

bool LenexDatei::IstUtf8() {
  // A multi-byte sequence never holds '\n', so the lines can be checked one by one.
  int zeile = 0;
  // Each round cuts off one line. For "ab\nc" the first finds the break at 2, checks "ab" and
  // leaves "c"; the second finds none, checks "c" and leaves nothing, which ends the loop. Empty
  // content passes, and Lies then tells that LENEX is not there.
  for (QByteArrayView rest(m_Inhalt); !rest.isEmpty();) {
    ++zeile;
    const qsizetype ende = rest.indexOf('\n');
    const QByteArrayView teil = ende < 0 ? rest : rest.first(ende);
    rest = ende < 0 ? QByteArrayView() : rest.sliced(ende + 1);
    // A new stateless decoder for each line makes a sequence cut off at the line's end an error
    // instead of something to be continued. A Windows-1252 "ä" is the byte E4, which opens a
    // three-byte sequence in UTF-8, so a plain letter after it fails.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(teil);  // decoding happens here, not in decode()
    if (!utf8.hasError()) continue;
    Melde(
        zeile, Art::Fehler,
        Grund::Aus("Die Datei ist nicht in UTF-8 geschrieben (vielleicht Windows-1252); Lenex-Dateien müssen UTF-8 "
                   "sein. Bitte den Ausrichter um eine UTF-8-Datei.",
                   "The file is not written in UTF-8 (perhaps Windows-1252); Lenex files must be UTF-8. Ask the "
                   "organiser for a UTF-8 file.",
                   "Le fichier n'est pas écrit en UTF-8 (peut-être Windows-1252) ; les fichiers Lenex doivent être en "
                   "UTF-8. Demandez un fichier UTF-8 à l'organisateur."));
    // Stops at the first bad line; in a file with the wrong encoding nearly every name with an
    // umlaut would otherwise add its own finding.
    return false;
  }
  return true;
}

// The one way by which both the unpacking and LenexLeser add findings, so that they share one list
// and HatFehler sees them all.
void LenexDatei::Melde(int zeile, DsvBefund::Art art, DsvBefund::Grundtext grund) {
  DsvBefund::Fuege(m_Befunde, zeile, art, std::move(grund));
}

bool LenexDatei::Erkennt(const QString& pfad) {
  // The ending alone is enough, without opening the file. A damaged .lxf is thus still handled as
  // Lenex and gets findings that fit.
  if (pfad.endsWith(QLatin1String(".lef"), Qt::CaseInsensitive) ||
      pfad.endsWith(QLatin1String(".lxf"), Qt::CaseInsensitive))
    return true;
  QFile f(pfad);
  // A file that cannot be opened gives an empty start and so the answer false; no error is raised
  // here. The first 4096 bytes are enough for both checks below.
  const QByteArray anfang = f.open(QIODevice::ReadOnly) ? f.read(4096) : QByteArray();
  if (Zipinhalt::IstZip(anfang)) {
    // the first file's name: its length at byte 26, the name from byte 30
    const int laenge = anfang.size() >= 30 ? uchar(anfang[26]) | uchar(anfang[27]) << 8 : 0;
    // The length is little-endian: bytes 08 00 give 8, and "meet.lef" from byte 30 on is
    // recognised. Only the first entry is looked at. With fewer than 30 bytes the length is 0, the
    // name is empty and the answer false.
    return anfang.mid(30, laenge).toLower().endsWith(".lef");
  }
  // A byte order mark would hide the '<' from the test below and is cut off first.
  const QByteArray text = anfang.startsWith("\xEF\xBB\xBF") ? anfang.mid(3) : anfang;
  // Any text that begins like XML is claimed for Lenex. If its root is another element,
  // LenexLeser::Lies tells that by name.
  return text.trimmed().startsWith('<');
}
