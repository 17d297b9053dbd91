/*
 * Produces the RTF that the documents are assembled from: escaped texts, paragraphs, the document
 * header, the logo and table rows. The paragraph helpers return an Absatz whose run is finished
 * only when Tabellenzeile knows whether another paragraph follows in the cell. RtfAusgabe keeps
 * the braces balanced through one flag, set by Lauf and cleared by Oeffner. Lines sent through
 * Zeile bypass that flag, so they must be balanced in themselves or, like the "{\rtf1" of Kopf, be
 * closed by the caller.
 */
#include "kern/rtf/RtfBausteine.h"

#include <QStringBuilder>

#include "kern/common/Texthilfen.h"
#include "kern/rtf/Logo.h"

namespace {

// \cellx ends the definition of a cell, so every property has to stand before it; anything after
// it would apply to the next cell.
QString Zelldefinition(const Zelle& z) {
  QString d;
  switch (z.verbund) {
    case Verbund::ErsteWaagrecht: d += QStringLiteral("\\clmgf"); break;
    case Verbund::WeiterWaagrecht: d += QStringLiteral("\\clmrg"); break;
    case Verbund::ErsteSenkrecht: d += QStringLiteral("\\clvmgf"); break;
    case Verbund::WeiterSenkrecht: d += QStringLiteral("\\clvmrg"); break;
    case Verbund::Keiner: break;
  }
  const QString linie = QStringLiteral("\\brdrs\\brdrw32\\brdrcf4");
  if (z.raender & Rand::Oben) d += QStringLiteral("\\clbrdrt") + linie;
  if (z.senkrechtMittig) d += QStringLiteral("\\clvertalc");
  if (z.raender & Rand::Links) d += QStringLiteral("\\clbrdrl") + linie;
  if (z.raender & Rand::Unten) d += QStringLiteral("\\clbrdrb") + linie;
  if (z.raender & Rand::Rechts) d += QStringLiteral("\\clbrdrr") + linie;
  // \clshdng counts in hundredths of a percent: 1000 is 10 % of black (colour 4) on white (colour
  // 3), a light grey.
  if (z.schattiert) d += QStringLiteral("\\clcfpat4\\clshdng1000\\clcbpat3");
  return d + QStringLiteral("\\cellx") + QString::number(z.rechts);
}

QString Buchstabe(Ausrichtung a) {
  switch (a) {
    case Ausrichtung::Mitte: return QStringLiteral("c");
    case Ausrichtung::Rechts: return QStringLiteral("r");
    case Ausrichtung::Links: break;
  }
  return QStringLiteral("l");
}

// The picture data as lines of lower-case hex, 254 digits a line. Every page of
// the list carries the logo twice, so the lines are made once.
const QStringList& Bildzeilen() {
  // A local static is initialised exactly once even when several threads arrive together, which
  // matters because pages may be made in parallel.
  static const QStringList zeilen = [] {
    const QString hex = QString::fromLatin1(LogoMetafile().toHex());
    QStringList z;
    qsizetype i = 0;
    // The strict ">" leaves the final 1 to 254 digits for the line after the loop: 600 digits give
    // 254, 254 and 92, and 508 give two full lines with no empty one after them. Even without data
    // one line is added, so Bilddaten can call last().
    for (; hex.size() - i > 254; i += 254) z.append(hex.mid(i, 254));
    z.append(hex.mid(i));
    return z;
  }();
  return zeilen;
}

// The last line also carries `schluss`.
void Bilddaten(RtfAusgabe& aus, const QString& schluss) {
  const QStringList& zeilen = Bildzeilen();
  for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) aus.Zeile(zeilen[i]);
  aus.Zeile(zeilen.last() + schluss);
}

}  // namespace

QString RtfText(const QString& text) {
  // Conversion comes first and escaping works on its result, so any backslash in that result is
  // printed as a character. Call this once per text: a second pass would escape the added
  // backslashes too.
  const QString quelle = WandleZeichensatz('R', text);
  if (!quelle.contains(QLatin1Char('\\')) && !quelle.contains(QLatin1Char('{')) && !quelle.contains(QLatin1Char('}')))
    return quelle;
  QString t;
  for (QChar c : quelle) {
    // "A{1}" becomes "A\{1\}".
    if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) t += QLatin1Char('\\');
    t += c;
  }
  return t;
}

// The group stays open here; `weiter` or `zuletzt` of the Absatz completes it.
Absatz Normal(const QString& rtf) { return {18, QStringLiteral("{\\plain \\fs18 \\f1\\fs18 ") + rtf}; }

// The bold group is already closed, so the two endings differ from the defaults: `weiter` opens a
// plain group for the "\par", and `zuletzt` is empty, since another "}" would close a group
// outside the run. Either way the run ends as open or closed as one made by Normal.
Absatz Fett(const QString& rtf) {
  return {18, QStringLiteral("{\\plain \\fs18 \\b\\f1\\fs18 ") + rtf + QLatin1Char('}'),
          QStringLiteral("{\\plain \\fs18 \\f1\\fs18 \\par"), QString()};
}

Absatz Klein(const QString& rtf) { return {16, QStringLiteral("{\\plain \\fs16 \\f1\\fs16 ") + rtf}; }

Absatz Leer() { return Normal(QString()); }

Absatz KleinGeschlossen(const QString& rtf, bool fett) {
  return {16,
          (fett ? QStringLiteral("{\\plain \\fs16 \\b\\f1\\fs16 ") : QStringLiteral("{\\plain \\fs16 \\f1\\fs16 ")) +
              rtf + QLatin1Char('}'),
          QStringLiteral("{\\plain \\fs16 \\f1\\fs16 \\par"), QString()};
}

Absatz Einrueckung(const QString& rtf) {
  // One of the four blanks ends \fs18, which leaves three in 9 pt.
  return {16, QStringLiteral("{\\plain \\fs18 \\f1\\fs18    }{\\plain \\fs16 \\f1\\fs16 ") + rtf};
}

// Leaves the "{\rtf1" group open for the whole document, so whoever writes the last run must add
// its closing brace. Font, colour and style tables are closed within these lines.
void RtfAusgabe::Kopf(bool liste) {
  Zeile(QStringLiteral("{\\rtf1\\ansi \\deflang1031\\deff0{\\fonttbl"));
  Zeile(
      QStringLiteral("{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman Standard;}{\\f1\\fswiss \\fcharset0 \\fprq2 "
                     "Arial;}{\\f2\\fswiss \\fcharset238 \\fprq2 Arial CE;}"));
  if (liste)
    Zeile(
        QStringLiteral("{\\f3\\fnil \\fcharset0 \\fprq2 WP TypographicSymbols;}}{\\colortbl;\\red0\\green0\\blue0;"
                       "\\red128\\green128\\blue128;"));
  else
    Zeile(
        QStringLiteral("{\\f3\\fswiss \\fcharset2 \\fprq2 WP MultinationalA Helve;}{\\f4\\fnil \\fcharset0 \\fprq2 WP "
                       "TypographicSymbols;}}{\\colortbl;\\red0\\green0\\blue0;\\red128\\green128\\blue128;"));
  // Completes the colour table begun in either branch above. With the empty first entry as 0 the
  // indices are 1 black, 2 grey, 3 white and 4 black; Zelldefinition relies on 3 and 4.
  Zeile(QStringLiteral("\\red255\\green255\\blue255;\\red0\\green0\\blue0;}"));
  Zeile(QStringLiteral("{\\stylesheet{\\fs20 \\snext0 Normal;}"));
  Zeile(
      QStringLiteral("}\\notabind\\paperw11905\\paperh16837\\margl1440\\margr1440\\margt735\\margb566\\hyphhotz803"
                     "\\ftnbj\\fet2\\ftnrstpg\\aftnnar\\viewkind1\\lytprtmet\\subfontbysize \\sectd \\marglsxn849"
                     "\\margrsxn566\\headery1440\\footery1440\\endnhere\\endnhere"));
  Listenebenen();
  // LibreOffice shows the chapter field, hidden elsewhere, as "1": on the list the logo
  // covers it, on the form it would stand before the title.
  if (liste)
    Zeile(
        QStringLiteral("{\\field{\\*\\fldinst {\\lang4105  SEQ CHAPTER \\\\h \\\\r 1}}{\\fldrslt }}\\pard \\fs18\\qj"));
  else
    Zeile(QStringLiteral("\\pard \\fs18\\qj"));
}

void RtfAusgabe::Listenebenen() {
  static const char* const ebenen[] = {"{\\*\\pnseclvl1\\pndec\\pnstart1{\\pntxta .}}",
                                       "{\\*\\pnseclvl2\\pnlcltr\\pnstart1{\\pntxta .}}",
                                       "{\\*\\pnseclvl3\\pnlcrm\\pnstart1{\\pntxta .}}",
                                       "{\\*\\pnseclvl4\\pndec\\pnstart1{\\pntxtb (}{\\pntxta )}}",
                                       "{\\*\\pnseclvl5\\pnlcltr\\pnstart1{\\pntxtb (}{\\pntxta )}}",
                                       "{\\*\\pnseclvl6\\pnlcrm\\pnstart1{\\pntxtb (}{\\pntxta )}}",
                                       "{\\*\\pnseclvl7\\pndec\\pnstart1{\\pntxta .}}",
                                       "{\\*\\pnseclvl8\\pnlcltr\\pnstart1{\\pntxta .}}",
                                       "{\\*\\pnseclvl9\\pnlcrm\\pnstart1}"};
  for (const char* e : ebenen) Zeile(QString::fromLatin1(e));
  Zeile(QString());
}

// Writes the picture twice: as the `pib` property of a drawing shape, and inside \shprslt for
// readers that do not know shapes. Everything goes through Zeile with its own braces, so no run
// may be open on entry.
void RtfAusgabe::Logo(bool liste) {
  Zeile(QStringLiteral("{\\shp{"));
  QString anweisungen =
      QStringLiteral("\\*\\shpinst\\shpleft0\\shptop0\\shpright2154\\shpbottom921\\shpbypara\\shpbxmargin\\shpwr3");
  static const std::pair<const char*, int> eigenschaften[] = {{"fLine", 0},
                                                              {"fBehindDocument", 1},
                                                              {"dxTextLeft", 0},
                                                              {"dxTextRight", 0},
                                                              {"dyTextTop", 0},
                                                              {"dyTextBottom", 0},
                                                              {"dxWrapDistLeft", 57150},
                                                              {"dyWrapDistTop", 57150},
                                                              {"dxWrapDistRight", 57150},
                                                              {"dyWrapDistBottom", 57150},
                                                              {"fFilled", 0},
                                                              {"cropFromLeft", 0},
                                                              {"cropFromRight", 0},
                                                              {"cropFromBottom", 0},
                                                              {"cropFromTop", 0},
                                                              {"shapeType", 75}};
  for (const auto& [name, wert] : eigenschaften)
    anweisungen += QStringLiteral("{\\sp{\\sn %1}{\\sv %2}}").arg(QLatin1String(name)).arg(wert);
  Zeile(anweisungen + QStringLiteral("{\\sp{\\sn pib}{\\sv\\pard \\fs24\\qj"));
  // The target size of 2154 by 921 twips matches the shape's box above, and \absw2154 gives the
  // fallback the same width; these numbers have to change together.
  const QString bild = QStringLiteral("{\\pict\\picw3990\\pich1936\\picwgoal2154\\pichgoal921");
  Zeile(bild + QStringLiteral("\\wmetafile8"));
  Bilddaten(*this, QStringLiteral("}\\pard \\fs24\\qj"));
  // The three braces close the value, the property and the \shpinst group; the shape itself stays
  // open for its fallback.
  Zeile(QStringLiteral("}}}{\\shprslt\\par\\pard\\pvpara\\phmrg\\posxl\\absw2154") + bild +
        QStringLiteral("\\wmetafile8{\\*\\blipuid ") + LogoKennung() + QLatin1Char('}'));
  Bilddaten(*this, QStringLiteral("}\\pard \\fs24\\qj"));
  Zeile(QStringLiteral("\\par"));
  // Closes the fallback and the shape, then centres the paragraph for the title.
  Zeile(liste ? QStringLiteral("}}\\pard \\fs18\\qc") : QStringLiteral("}}\\fs18\\qc"));
}

// The one place where an open run gets its brace: after Lauf with a text ending in "\par",
// Oeffner("\pard ") writes "}\pard ".
void RtfAusgabe::Oeffner(const QString& text) {
  m_Datei.Zeile(m_LaufOffen ? u"}" : u"", text);
  m_LaufOffen = false;
}

void RtfAusgabe::Lauf(const QString& text, bool offen) {
  // Going through Oeffner closes the previous run first; only then is the flag set for this one.
  Oeffner(text);
  m_LaufOffen = offen;
}

// Writes all cell definitions first, then the contents in the same order. The list must not be
// empty, because \row is written with the last cell.
void RtfAusgabe::Tabellenzeile(int abstand, const QList<Zelle>& zellen) {
  Oeffner(QStringLiteral("\\trowd \\trql\\trgaph%1\\trkeep").arg(abstand));
  for (const Zelle& z : zellen) Zeile(Zelldefinition(z));
  Zeile(QStringLiteral("\\qj"));
  for (qsizetype k = 0; k < zellen.size(); ++k) {
    const Zelle& z = zellen[k];
    const QList<Absatz> absaetze = z.absaetze.isEmpty() ? QList<Absatz>{Leer()} : z.absaetze;
    for (qsizetype i = 0; i < absaetze.size(); ++i) {
      const Absatz& a = absaetze[i];
      const bool letzter = i == absaetze.size() - 1;
      // A paragraph's own value wins, otherwise only the last one gets the cell's. In a cell with
      // sa 44 and three default paragraphs the values are 0, 0 and 44. The 81 twips above work the
      // same way for the first paragraph.
      const int sa = a.sa >= 0 ? a.sa : (letzter ? z.sa : 0);
      Oeffner(QStringLiteral("\\pard \\fs") % QString::number(a.fs) % QStringLiteral("\\intbl \\q") %
              Buchstabe(z.ausrichtung) % QStringLiteral("\\fi0\\li0\\ri0\\sb") % QString::number(i == 0 ? 81 : 0) %
              QStringLiteral("\\sa") % QString::number(sa) % QStringLiteral("\\sl240\\slmult1"));
      // The last run of a cell closes itself, so that \cell can follow through Zeile outside any
      // group.
      Lauf(a.anfang % (letzter ? a.zuletzt : a.weiter), !letzter);
    }
    // A centred or right-aligned cell is announced at the end of the cell before it.
    QString ende = QStringLiteral("\\cell \\pard \\intbl");
    if (k == zellen.size() - 1)
      ende += QStringLiteral(" \\row");
    else if (zellen[k + 1].ausrichtung != Ausrichtung::Links)
      ende += QStringLiteral(" \\q") + Buchstabe(zellen[k + 1].ausrichtung) + QLatin1Char(' ');
    Zeile(ende);
  }
}

// Without a paragraph in between, word processors join two tables that follow each other into one.
// The final opener closes the empty run and resets the paragraph for what comes next.
void RtfAusgabe::Zwischenraum() {
  Oeffner(QStringLiteral("\\pard \\pard \\fs18\\qj"));
  LeeresLauf();
  Oeffner(QStringLiteral("\\pard \\fs18\\qj"));
}
