#include "entries/Meldemodus.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "common/Geschlechtsangabe.h"
#include "common/Sprache.h"
#include "data/Meldedateien.h"
#include "data/Wettkampfordner.h"
#include "data/Satzdatei.h"
#include "entries/Auswahlzeilen.h"
#include "entries/Meldungsfragen.h"
#include "entries/Personenangaben.h"
#include "entries/TMeldeDialog.h"
#include "entries/Wettkampfeignung.h"

namespace {

// A swimmer in EMeldung.Dat.
class Einzelmodus final : public Meldemodus {
 public:
  explicit Einzelmodus(TMeldeDialog& dialog) : Meldemodus(dialog) {}

  bool Einzeln() const override { return true; }
  QString Titel() const override {
    return NachSprache("Eingabe von Einzel-Meldungen", "Entering for individual events", "Annonces particulières");
  }
  QStringList Geschlechter() const override { return Geschlechtsangabe::Auswahl(true, Sprachkennung()); }
  QString Hilfethema() const override { return QStringLiteral("Einzelmeldungen"); }
  QList<QWidget*> Personenfelder() const override {
    return {d.Familientext, d.Familienname, d.VornameText, d.Vorname, d.NamenzusatzText,
            d.Namenzusatz,  d.JahrgangText, d.Jahrgang,    d.WkPassText, d.WkPass};
  }
  QWidget* ErstesFeld() const override { return d.Familienname; }
  void Vorbereiten() override { d.ErlaubeMeldezahl(Ordner().Kopf().MaxEinzelmeldungen); }

  TMeldungen& Meldungen() override { return d.Einzelsatz.Meldungen; }

  void Lade(qint64 position) override {
    const Einzelmeldedatei datei(Ordner().Pfade().EMeldung);
    TEinzelmeldung& satz = d.Einzelsatz;
    satz = position == 0 ? datei.LeseVorlage() : datei.Lese(position);
    satz.Satznummer = std::max<qint16>(satz.Satznummer, 0);
    d.AktiverSatz = satz.Satznummer;
    const Namensteile teile = TeileVorname(satz.Vorname);
    // emptied first, so that neither field's room is still that of the last swimmer
    d.Vorname->clear();
    d.Namenzusatz->clear();
    d.Namenzusatz->setText(teile.Zusatz);
    d.Vorname->setText(teile.Vorname);
    d.Familienname->setText(satz.Familienname);
    d.Jahrgang->setText(satz.Jahrgang);
    d.WkPass->setText(satz.WkPass);
    const int geschlecht = Geschlechtsangabe(satz.Geschlecht).Index(true);
    d.Geschlecht->setCurrentIndex(geschlecht < 0 ? 0 : geschlecht);
  }

  bool Vollstaendig() const override {
    return NameVollstaendig(d.Familienname->text()) && NameVollstaendig(d.Vorname->text()) &&
           NameVollstaendig(d.Jahrgang->text());
  }

  Speicherergebnis Speichere(Satzanzeige anzeige, const Slotwettkaempfe& listen) override {
    TEinzelmeldung satz = BaueEinzelsatz(d.Einzelsatz,
                                         {d.Familienname->text(), d.Vorname->text(), d.Namenzusatz->text(),
                                          d.Jahrgang->text(), d.WkPass->text(), d.Geschlecht->currentIndex()},
                                         listen, Ordner().MitStunden());
    return SpeichereEinzelmeldung(Einzelmeldedatei(Ordner().Pfade().EMeldung), satz, anzeige, Meldungsfragen(Ordner().MitStunden()));
  }

  bool Loesche() override {
    return LoescheEinzelmeldung(Einzelmeldedatei(Ordner().Pfade().EMeldung), d.Einzelsatz.Satznummer, Meldungsfragen(Ordner().MitStunden()));
  }

  void Sortiere() override { SortiereEinzelmeldungen(Ordner().Pfade().EMeldung, Ordner().Pfade().EMeldungTmp); }
};

// A relay team in SMeldung.Dat.
class Staffelmodus final : public Meldemodus {
 public:
  explicit Staffelmodus(TMeldeDialog& dialog) : Meldemodus(dialog) {}

  bool Einzeln() const override { return false; }
  QString Titel() const override {
    return NachSprache("Eingabe von Staffel-Meldungen", "Entering for relay-events", "Annonces des relais");
  }
  QStringList Geschlechter() const override { return Geschlechtsangabe::Auswahl(false, Sprachkennung()); }
  QString Hilfethema() const override { return QStringLiteral("Staffelmeldungen"); }
  QList<QWidget*> Personenfelder() const override {
    return {d.StaffelNummerText, d.StaffelNummer, d.AltersklasseText, d.Altersklasse};
  }
  QWidget* ErstesFeld() const override { return d.StaffelNummer; }

  void Vorbereiten() override {
    const QStringList klassen = StaffelAltersklassen(LeseAlleSaetze<TWettkampf>(Ordner().Pfade().Wettkampf));
    d.Altersklasse->clear();
    d.Altersklasse->addItems(klassen);
    // the closed box is narrower than a long class name; its list is not
    QAbstractItemView* liste = d.Altersklasse->view();
    liste->setMinimumWidth(liste->sizeHintForColumn(0) + 2 * liste->frameWidth() + 8);
    if (const QStringList lang = ZuLangeAltersklassen(klassen); !lang.isEmpty())
      Melde(NachSprache("Diese Altersklassen sind länger als 20 Zeichen; eine Mannschaft behält nur die ersten 20:\n\n",
                        "These age classes are longer than 20 characters; a team keeps only the first 20:\n\n",
                        "Ces classes d'âge ont plus de 20 caractères ; une équipe n'en garde que les 20 premiers :\n\n") +
                lang.join(QLatin1Char('\n')),
            Hinweisart::Warnung);
  }

  TMeldungen& Meldungen() override { return d.Staffelsatz.Meldungen; }

  void Lade(qint64 position) override {
    const Staffelmeldedatei datei(Ordner().Pfade().SMeldung);
    TStaffelmeldung& satz = d.Staffelsatz;
    satz = position == 0 ? datei.LeseVorlage() : datei.Lese(position);
    satz.Satznummer = std::max<qint16>(satz.Satznummer, 0);
    d.AktiverSatz = satz.Satznummer;
    d.StaffelNummer->setValue(satz.StaffelNummer);
    QStringList klassen;
    for (int i = 0; i < d.Altersklasse->count(); ++i) klassen.append(d.Altersklasse->itemText(i));
    d.Altersklasse->setCurrentIndex(AltersklassenIndex(klassen, satz.Altersklasse));
    const int geschlecht = Geschlechtsangabe(satz.Geschlecht).Index(false);
    d.Geschlecht->setCurrentIndex(geschlecht < 0 ? 0 : geschlecht);
  }

  bool Vollstaendig() const override { return d.Altersklasse->currentIndex() >= 0; }

  Speicherergebnis Speichere(Satzanzeige anzeige, const Slotwettkaempfe& listen) override {
    const QString klasse = d.Altersklasse->currentIndex() < 0 ? QString() : d.Altersklasse->currentText();
    TStaffelmeldung satz = BaueStaffelsatz(d.Staffelsatz, {d.StaffelNummer->value(), klasse, d.Geschlecht->currentIndex()},
                                           listen, Ordner().MitStunden());
    return SpeichereStaffelmeldung(Staffelmeldedatei(Ordner().Pfade().SMeldung), satz, anzeige, Meldungsfragen(Ordner().MitStunden()));
  }

  bool Loesche() override {
    return LoescheStaffelmeldung(Staffelmeldedatei(Ordner().Pfade().SMeldung), d.Staffelsatz.Satznummer,
                                 Meldungsfragen(Ordner().MitStunden()));
  }

  void Sortiere() override { SortiereStaffelmeldungen(Ordner().Pfade().SMeldung, Ordner().Pfade().SMeldungTmp); }
};

}  // namespace

std::unique_ptr<Meldemodus> Meldemodus::Fuer(TMeldeDialog& dialog) {
  if (dialog.Einzelmodus) return std::make_unique<Einzelmodus>(dialog);
  return std::make_unique<Staffelmodus>(dialog);
}

void Meldemodus::Melde(const QString& text, Hinweisart art) { d.Melde(text, art); }

const Wettkampfordner& Meldemodus::Ordner() const { return d.m_Wettkampfordner; }
