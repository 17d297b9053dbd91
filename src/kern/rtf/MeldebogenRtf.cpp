/*
 * Writes a club's entering form as an RTF document: heading, the two addresses, competition,
 * files, fees, remarks and signature, from top to bottom. Each section function appends its part
 * to the one RtfAusgabe, so the order of the calls is the order on the page. Apart from the
 * heading the sections are table rows whose cells give their right edge and their own border
 * lines. Neighbouring rows share a line, so moving a row means looking at the borders around it.
 */
#include "kern/rtf/MeldebogenRtf.h"

#include "kern/common/Texthilfen.h"
#include "kern/output/Exportname.h"
#include "kern/output/Meldegelder.h"
#include "kern/rtf/RtfAngaben.h"
#include "kern/rtf/RtfBausteine.h"

namespace {

using namespace Rand;

void Titel(RtfAusgabe& aus) {
  // The last group of each run is still open after \par, so runs and paragraph openers only fit
  // together in this order.
  aus.Lauf(QStringLiteral("{\\plain \\fs48 \\b\\f1\\fs48 Meldebogen}{\\plain \\fs18 \\f1\\fs18 \\par"));
  aus.Oeffner(QStringLiteral("\\pard \\fs18\\qc"));
  aus.Lauf(QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Entering-Form\\par"));
  aus.Oeffner(QStringLiteral("\\pard \\fs18\\qc"));
  aus.Lauf(QStringLiteral("{\\plain \\fs18 \\f1\\fs18 Formulaire de inscription\\par"));
  aus.Oeffner(QStringLiteral("\\pard \\fs18\\qj"));
  for (int i = 0; i < 5; ++i) aus.LeeresLauf();
}

// The addressee (record 0) beside the entering club (record 1).
void Anschriften(RtfAusgabe& aus, const TVerein& an, const TVerein& von) {
  auto anschrift = [](const QString& bezeichnung, const TVerein& v) {
    QList<Absatz> a{{16, bezeichnung, QStringLiteral("{\\plain \\fs18 \\f1\\fs18 \\par"), QString()},
                    Leer(),
                    Datenabsatz(v.Vereinsname),
                    Datenabsatz(v.Ansprechpartner),
                    Datenabsatz(v.Strasse),
                    Leer()};
    return a + OrtUndLand(v);
  };
  QList<Absatz> links = anschrift(QStringLiteral("{\\plain \\fs16 \\f1\\fs16 an / to / {\\u224\\'e0}}"), an);
  // Fills the place that Verbandszeile takes in the right cell.
  links.append(Leer());
  QList<Absatz> rechts = anschrift(QStringLiteral("{\\plain \\fs16 \\f1\\fs16 von / from / de}"), von);
  rechts.append(Verbandszeile(von));
  aus.Tabellenzeile(248, {{.rechts = 5244, .raender = Oben | Links, .sa = 38, .absaetze = links},
                          {.rechts = 10489, .raender = Oben | Links | Rechts, .sa = 38, .absaetze = rechts}});
  // Only this second row has Unten and so closes the address box.
  aus.Tabellenzeile(248, {{.rechts = 5244, .raender = Oben | Links | Unten, .sa = 38, .absaetze = Kontakt(an, 38)},
                          {.rechts = 10489, .raender = Alle, .sa = 38, .absaetze = Kontakt(von, 38)}});
}

// Label cell and wide merged text cell, as the competition and file rows have them.
void BreiteZeile(RtfAusgabe& aus, const QList<Absatz>& bezeichnung, const QList<Absatz>& inhalt) {
  // The last three cells are merged into one from 2622 to 10488: the first holds the text, the
  // last draws the right border. There is no bottom line, so a row with a top line must follow.
  aus.Tabellenzeile(
      100,
      {{.rechts = 2622, .raender = Oben | Links, .sa = 50, .absaetze = bezeichnung},
       {.rechts = 4640, .raender = Oben | Rechts, .verbund = Verbund::ErsteWaagrecht, .sa = 50, .absaetze = inhalt},
       {.rechts = 7865, .schattiert = false, .verbund = Verbund::WeiterWaagrecht, .sa = 50},
       {.rechts = 10488, .raender = Rechts, .schattiert = false, .verbund = Verbund::WeiterWaagrecht, .sa = 50}});
}

void Dateien(RtfAusgabe& aus, const Exportdaten& d) {
  const QString name = RtfText(d.Exportname);
  QList<Absatz> inhalt{
      Fett(name + QStringLiteral(".Zip")),
      Einrueckung(QStringLiteral("( gepackte Zip-Datei / packed Zip-File / Zip-Fichier empaquetier )")),
      {16, QStringLiteral("{\\plain \\fs16 \\ul\\f1\\fs16 Inhalt / Contents / Contenu}"),
       QStringLiteral("{\\plain \\fs28 \\f1\\fs28  \\par"), QStringLiteral("{\\plain \\fs28 \\f1\\fs28  }")}};
  // Each list the run made; a form written on its own names the format-5 file.
  const QStringList listen = d.Gemeldet();
  for (const QString& liste : listen)
    inhalt << Fett(RtfText(liste)) << Einrueckung(QStringLiteral("( Meldungen / Entries / Annonces )"));
  inhalt << Datenabsatz(QStringLiteral("Meldebogen - ") + d.Vereinsteil + QStringLiteral(".rtf"))
         << Einrueckung(QStringLiteral("( Meldebogen / Entering-Form / Formulaire des inscriptions )"));
  BreiteZeile(aus, {Fett(QStringLiteral("Datei")), Klein(QStringLiteral("File")), Klein(QStringLiteral("Fichier"))},
              inhalt);
}

Absatz Betrag(double betrag) { return Normal(Betragstext(betrag) + QStringLiteral(" Euro")); }

void Gebuehren(RtfAusgabe& aus, const Meldegelder& g) {
  struct Posten {
    QString anzahl, name, uebersetzung;
    double betrag;
  };
  // The flat rate is worked out as what the total leaves: 100 in all with 60 for individual and 30
  // for relay entries gives 10. So the three amounts add up to the total in the last row. Its
  // count is fixed at 1, even when the amount is 0.
  const Posten posten[] = {
      {QString::number(g.AnzahlEinzelstarts), QStringLiteral("Einzelmeldungen"),
       QStringLiteral("individual entries / inscriptions individuelles"), g.MeldegeldEinzel},
      {QString::number(g.AnzahlStaffelstarts), QStringLiteral("Staffelmeldungen"),
       QStringLiteral("relay-entries / inscriptions de relais"), g.MeldegeldStaffel},
      {QStringLiteral("1"), QStringLiteral("Pauschale"), QStringLiteral("flat-rate / somme forfaitaire"),
       g.MeldegeldGesamt - g.MeldegeldEinzel - g.MeldegeldStaffel}};
  for (int i = 0; i < 3; ++i) {
    // The first row starts the vertically merged label cell and draws the top line; the other two
    // continue the merge with an empty cell, so the label spans all three.
    const bool erste = i == 0;
    const unsigned oben = erste ? unsigned(Oben) : 0u;
    aus.Tabellenzeile(
        100, {{.rechts = 2622,
               .raender = Oben | Links,
               .verbund = erste ? Verbund::ErsteSenkrecht : Verbund::WeiterSenkrecht,
               .sa = 50,
               .absaetze = erste ? QList<Absatz>{Fett(QStringLiteral("Meldungen")), Klein(QStringLiteral("Entries")),
                                                 Klein(QStringLiteral("Inscriptions"))}
                                 : QList<Absatz>{}},
              {.rechts = 4640,
               .raender = oben,
               .ausrichtung = Ausrichtung::Rechts,
               .sa = 50,
               .absaetze = {Normal(posten[i].anzahl)}},
              {.rechts = 7865,
               .raender = oben,
               .sa = 50,
               .absaetze = {Normal(posten[i].name), Klein(posten[i].uebersetzung)}},
              {.rechts = 10488,
               .raender = oben | Rechts,
               .ausrichtung = Ausrichtung::Rechts,
               .sa = 50,
               .absaetze = {Betrag(posten[i].betrag)}}});
  }
  // The total's row rules off the items above it and closes the table at the bottom. Leer pushes
  // the amount down one line, and the two middle cells have no text but are needed to carry the
  // borders across.
  aus.Tabellenzeile(100, {{.rechts = 2622,
                           .raender = Oben | Links | Unten,
                           .sa = 50,
                           .absaetze = {Fett(QStringLiteral("Meldegeld")), Klein(QStringLiteral("Entering-Fee")),
                                        Klein(QStringLiteral("Droits d{\\u8217\\'92}inscription"))}},
                          {.rechts = 4640, .raender = Oben | Unten, .ausrichtung = Ausrichtung::Rechts, .sa = 50},
                          {.rechts = 7865, .raender = Oben | Unten, .sa = 50},
                          {.rechts = 10488,
                           .raender = Oben | Unten | Rechts,
                           .ausrichtung = Ausrichtung::Rechts,
                           .sa = 50,
                           .absaetze = {Leer(), Betrag(g.MeldegeldGesamt)}}});
}

void Bemerkungen(RtfAusgabe& aus, const Exportdaten& d) {
  aus.Tabellenzeile(81, {{.rechts = 10489,
                          .raender = Oben | Links | Rechts,
                          .sa = 38,
                          .absaetze = {Fett(QStringLiteral("Bemerkungen")), Klein(QStringLiteral("Comments")),
                                       Klein(QStringLiteral("Remarques"))}}});
  QList<Absatz> absaetze;
  // Seven paragraphs are written whatever the number of remarks: value(i) gives an empty text for
  // a remark that is not there, and an eighth remark would not appear.
  for (int i = 0; i < 7; ++i) absaetze.append(Datenabsatz(d.Bemerkungen.value(i)));
  auto versicherung = [&](int i, const QString& vorsatz = QString()) {
    return RtfText(EntferneLeerzeichen(vorsatz + d.Versicherungen.value(i)));
  };
  // The texts are printed in the order 1, 0, 2 and then 3 to 6 as dashed items, so their index is
  // not their place on the form.
  absaetze.append(KleinGeschlossen(versicherung(1), true));
  absaetze.append(KleinGeschlossen(versicherung(0), false));
  absaetze.append(KleinGeschlossen(versicherung(2), false));
  for (int i = 3; i <= 6; ++i) absaetze.append(KleinGeschlossen(versicherung(i, QStringLiteral("- ")), false));
  aus.Tabellenzeile(81, {{.rechts = 10489, .raender = Alle, .sa = 38, .absaetze = absaetze}});
}

void Unterschrift(RtfAusgabe& aus) {
  // The three blank paragraphs leave room above the caption to write by hand.
  auto feld = [](const QString& text) { return QList<Absatz>{Leer(), Leer(), Leer(), Normal(text)}; };
  aus.Tabellenzeile(81, {{.rechts = 5244,
                          .raender = Oben | Links | Unten,
                          .ausrichtung = Ausrichtung::Mitte,
                          .sa = 19,
                          .absaetze = feld(QStringLiteral("Datum / Date / Date"))},
                         {.rechts = 10488,
                          .raender = Oben | Unten | Rechts,
                          .ausrichtung = Ausrichtung::Mitte,
                          .sa = 19,
                          .absaetze = feld(QStringLiteral("Unterschrift / Signature / Signature"))}});
}

}  // namespace

void SchreibeMeldebogenRtf(const Exportdaten& daten, Dokumentablage& ablage) {
  RtfAusgabe aus(ablage, MeldebogenName(daten.Vereinsteil));
  aus.Kopf(false);
  aus.Logo(false);
  Titel(aus);
  const Wettkampfmodell& w = daten.Wettkampf();
  // Both come from the club file, whose DateiFehler is raised here if it could not be read, before
  // Schliesse is reached.
  const TVerein an = w.Ausrichter();
  const TVerein von = w.Verein();
  Anschriften(aus, an, von);
  // Zwischenraum parts the tables. The competition, file and fee rows below follow one another
  // without it, because their top lines close the row before.
  aus.Zwischenraum();
  BreiteZeile(aus,
              {Fett(QStringLiteral("Veranstaltung")), Klein(QStringLiteral("Competition")),
               Klein(QStringLiteral("Organisation"))},
              Veranstaltung(w.Kopf(), w.Wettkaempfe()));
  Dateien(aus, daten);
  Gebuehren(aus, daten.Gelder);
  aus.Zwischenraum();
  Bemerkungen(aus, daten);
  aus.Zwischenraum();
  Unterschrift(aus);
  // The brace ends the group that holds the whole document; it has to be the last text before
  // Schliesse.
  aus.Zeile(QStringLiteral("\\pard }"));
  aus.Schliesse();
}
