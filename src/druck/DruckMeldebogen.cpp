/*
 * Draws the entry form in boxes at fixed coordinates: title, both addresses, details, signature
 * and remarks. Frames, lines and texts agree only through their numbers, so moving one means
 * checking its neighbours. Font height, weight, underlining and alignment belong to the
 * Druckkontext and carry over from one helper to the next, so the order of the calls in
 * ZeichneMeldebogen matters for the look. DruckeMeldebogen wraps this drawing in a print job.
 */
#include "druck/DruckMeldebogen.h"

#include <QPrinter>

#include "kern/common/Texthilfen.h"
#include "kern/common/Sprache.h"
#include "druck/Druckangaben.h"
#include "druck/Druckauftrag.h"
#include "druck/Druckwerkzeug.h"
#include "kern/output/Exportname.h"
#include "kern/output/Meldegelder.h"

namespace {

using A = Druckkontext::Ausrichtung;
QString T(const QString& text) { return EntferneLeerzeichen(text); }

// One half of the address box: the label, the address, the contact lines; every
// value kept left of `rechts`.
void Anschrift(Druckkontext& k, int x, int rechts, const QString& bezeichnung, const TVerein& v) {
  k.SchriftHoehe(40);
  k.DruckeText(x, 500, bezeichnung);
  DruckeAnschrift(k, v, x, {600, 650, 700, 800, 850}, rechts);
  DruckeKontakt(k, v, x, 990, 45, rechts);
}

// The line at x 1200 parts recipient and sender, and the line at y 970 parts address and contact.
// The limits 1150 and 2250 keep the texts 50 short of the middle line and the right frame.
void Anschriften(Druckkontext& k, const TVerein& an, const TVerein& von) {
  k.DruckeRundrechteck(100, 470, 2300, 1140);
  k.DruckeLinie(1200, 470, 1200, 1140);
  k.DruckeLinie(100, 970, 2300, 970);
  Anschrift(k, 200, 1150, QStringLiteral("an / to / à"), an);
  Anschrift(k, 1300, 2250, QStringLiteral("von / from / de"), von);
  // Only the sender gets this line; at 900 it fits between the last address row at 850 and the
  // line at 970.
  k.DruckeTextBegrenzt(1300, 900, 2250, VerbandUndId(von));
}

// The lists the archive holds, as the RTF form names them: the run's, or the format-5
// file for a form printed on its own. Two share the line of one, each with its caption beside it.
void Listendateien(Druckkontext& k, const Exportdaten& d) {
  const QStringList listen = d.Gemeldet();
  const QString hinweis = QStringLiteral("( Meldungen / Entries / Annonces )");
  for (qsizetype i = 0; i < listen.size(); ++i) {
    // Two lists stand at 1500 and 1545. A single one stands at 1500 with its caption at 1545, so
    // either case ends above the form's file name, which Angaben prints at 1590. A third list
    // would land on that name.
    const int y = 1500 + 45 * static_cast<int>(i);
    k.SchriftHoehe(45);
    k.SchriftFett();
    k.DruckeText(600, y, listen[i]);
    k.SchriftNormal();
    if (listen.size() == 1) {
      k.SchriftHoehe(40);
      k.DruckeText(650, y + 45, hinweis);
    } else {
      k.SchriftHoehe(32);
      k.DruckeText(1700, y + 8, hinweis);
    }
  }
  // Angaben goes on printing after this call and expects 45, not the smaller height of the
  // captions.
  k.SchriftHoehe(45);
}

void Angaben(Druckkontext& k, const Exportdaten& d) {
  k.DruckeRundrechteck(100, 1180, 2300, 2155);
  // The three lines cut the box into four bands, one for each bold heading below: event, file,
  // entries and fee.
  for (int y : {1340, 1695, 2000}) k.DruckeLinie(100, y, 2300, y);

  // No height is set before these headings, so they take the one in force after the address box.
  k.SchriftFett();
  k.DruckeText(150, 1190, QStringLiteral("Veranstaltung"));
  k.DruckeText(150, 1350, QStringLiteral("Datei"));
  k.DruckeText(150, 1705, QStringLiteral("Meldungen"));
  k.DruckeText(150, 2010, QStringLiteral("Meldegeld"));
  k.SchriftNormal();
  k.DruckeText(1000, 1705, QStringLiteral("Einzelmeldungen"));
  k.DruckeText(1000, 1800, QStringLiteral("Staffelmeldungen"));
  k.DruckeText(1000, 1895, QStringLiteral("Pauschale"));

  k.SchriftHoehe(40);
  // English and French go 45 and 85 below their German heading: "Datei" at 1350 has "File" at 1395
  // and "Fichier" at 1435. Moving a heading means changing its pair here too.
  const std::pair<int, const char*> links[] = {
      {1235, "Competition"}, {1275, "Organisation"}, {1395, "File"},         {1435, "Fichier"},
      {1750, "Entries"},     {1790, "Inscriptions"}, {2055, "Entering-Fee"}, {2095, "Droits d'inscription"}};
  for (const auto& [y, text] : links) k.DruckeText(150, y, QString::fromUtf8(text));
  k.DruckeText(1000, 1750, QStringLiteral("individual entries / inscriptions individuelles"));
  k.DruckeText(1000, 1845, QStringLiteral("relay-entries / inscriptions de relais"));
  k.DruckeText(1000, 1940, QStringLiteral("flat-rate / somme forfaitaire"));
  k.DruckeText(650, 1395, QStringLiteral("( gepackte Zip-Datei / packed Zip-File / Zip-Fichier empaquetier )"));
  k.DruckeText(650, 1635, QStringLiteral("( Meldebogen / Entering-Form / Formulaire des inscriptions )"));
  k.Unterstreichen(true);
  k.DruckeText(600, 1450, QStringLiteral("Inhalt / Contents / Contenu"));
  k.Unterstreichen(false);

  const Druckveranstaltung v = DruckveranstaltungVon(d.Wettkampf());
  k.SchriftHoehe(45);
  k.DruckeText(600, 1190, v.Bezeichnung);
  k.DruckeText(600, 1235, v.Zeitraum);
  k.DruckeText(600, 1280, v.Ort);
  k.SchriftFett();
  k.DruckeText(600, 1350, d.Exportname + QStringLiteral(".Zip"));
  Listendateien(k, d);
  k.SchriftNormal();
  k.DruckeText(600, 1590, MeldebogenName(d.Vereinsteil));

  const Meldegelder& g = d.Gelder;
  // From here x is the right edge of a text, so counts end at 970 and amounts at 2200, whatever
  // their length.
  k.SetzeAusrichtung(A::Rechts);
  k.DruckeZahl(970, 1705, g.AnzahlEinzelstarts);
  k.DruckeZahl(970, 1800, g.AnzahlStaffelstarts);
  // The flat rate is charged once per club, so its count is fixed.
  k.DruckeZahl(970, 1895, 1);
  auto euro = [](double betrag) { return Betragstext(betrag) + QStringLiteral(" Euro"); };
  k.DruckeText(2200, 1705, euro(g.MeldegeldEinzel));
  k.DruckeText(2200, 1800, euro(g.MeldegeldStaffel));
  // The flat rate is what remains of the total: 75 in all, less 40 for individual and 25 for relay
  // entries, leaves 10. The three amounts therefore add up to the sum in the band below.
  k.DruckeText(2200, 1895, euro(g.MeldegeldGesamt - g.MeldegeldEinzel - g.MeldegeldStaffel));
  k.DruckeText(2200, 2055, euro(g.MeldegeldGesamt));
  k.SetzeAusrichtung(A::Links);
}

void Unterschrift(Druckkontext& k) {
  k.DruckeRundrechteck(100, 3045, 2300, 3260);
  k.SetzeAusrichtung(A::Mitte);
  k.SchriftHoehe(40);
  k.DruckeText(500, 3200, QStringLiteral("Datum / Date / Date"));
  k.DruckeText(1800, 3200, QStringLiteral("Unterschrift / Signature / Signature"));
  // Bemerkungen runs next and sets no alignment; without this its lines would be centred on x 150.
  k.SetzeAusrichtung(A::Links);
}

void Bemerkungen(Druckkontext& k, const Exportdaten& d) {
  k.DruckeRundrechteck(100, 2195, 2300, 3005);
  k.SchriftHoehe(45);
  k.SchriftFett();
  k.DruckeText(150, 2205, QStringLiteral("Bemerkungen"));
  k.SchriftHoehe(40);
  k.SchriftNormal();
  k.DruckeText(150, 2250, QStringLiteral("Comments"));
  k.DruckeText(150, 2290, QStringLiteral("Remarques"));
  k.DruckeLinie(100, 2350, 2300, 2350);
  k.SchriftHoehe(45);
  // Seven rows from 2360 to 2630. value() gives an empty text where a remark is missing, so a
  // short list is fine; remarks from the eighth on are not printed.
  for (int i = 0; i < 7; ++i) k.DruckeTextTab(150, 2360 + 45 * i, d.Bemerkungen.value(i));

  const auto text = [&](int i) { return d.Versicherungen.value(i); };
  k.SchriftHoehe(40);
  k.SchriftFett();
  // Text 1 is the bold heading and stands above text 0, so the order on paper is 1, 0, 2 and then
  // 3 to 6.
  k.DruckeTextTab(150, 2710, text(1));
  k.SchriftNormal();
  k.DruckeTextTab(150, 2750, T(text(0)));
  k.DruckeTextTab(150, 2790, text(2));
  // Texts 3 to 6 become dashed points at 2830, 2870, 2910 and 2950, the last still inside the
  // frame that ends at 3005. A missing text leaves its dash standing alone.
  for (int i = 3; i <= 6; ++i) k.DruckeTextTab(150, 2830 + 40 * (i - 3), QStringLiteral("- ") + text(i));
}

}  // namespace

QString MeldebogenTitel(int kopie, int kopien) { return QStringLiteral("Meldebogen  (%1/%2)").arg(kopie).arg(kopien); }

void ZeichneMeldebogen(Druckkontext& k, const Exportdaten& daten) {
  DruckeKopftitel(k, QStringLiteral("Meldebogen"), QStringLiteral("Entering-Form"),
                  QStringLiteral("Formulaire de inscription"));
  Anschriften(k, daten.Wettkampf().Ausrichter(), daten.Wettkampf().Verein());
  Angaben(k, daten);
  // The signature box lies below the remarks although it is drawn first; its place comes from the
  // coordinates, not from the order of the calls.
  Unterschrift(k);
  Bemerkungen(k, daten);
  k.SchriftHoehe(45);
}

// `kopie` counts from 1, and copy 1 has to be printed before the others: as PDF it clears the
// export folder's earlier PDF files, while later copies leave them in place.
void DruckeMeldebogen(QPrinter& drucker, const Exportdaten& daten, int kopie, int kopien) {
  // a run's first printout comes first: as PDF it replaces what an earlier run left
  if (kopie == 1 && drucker.outputFormat() == QPrinter::PdfFormat) EntfernePdfDateien(daten.Exportordner);
  Druckauftrag(drucker, MeldebogenTitel(kopie, kopien), daten.Exportordner,
               [&](Druckkontext& k) { ZeichneMeldebogen(k, daten); });
}
