// The best times in the entry dialog, driven by keyboard: result lists read through
// "Ergebnisse einlesen …", the proposal below each slot, "Bestzeiten übernehmen"
// filling the empty times and replacing a typed one only after the question.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Oberflaechentest.h"
#include "Testhilfen.h"
#include "Wettkampfordner.h"
#include "fenster/common/Ordnerwahl.h"
#include "fenster/entries/TMeldeDialog.h"
#include "kern/lenex/Lenexergebnisse.h"

namespace {

QString Probe(const char* name) { return DsvProbe(QString::fromUtf8(name)); }
QString Speicher() { return qEnvironmentVariable("XDG_DATA_HOME") + "/QEL-Transfer/Bestzeiten.txt"; }

// Dresdner SC 1898 (3332) enters one swimmer in 50 m butterfly, 200 m backstroke and
// 100 m freestyle; `zeiten` are the stored times of the three slots.
struct Ordner : Meldeordner {
  Ordner(const char* familienname, const char* vorname, const char* id, char geschlecht, const QStringList& zeiten,
         bool mitStunden)
      : Meldeordner({Wettkampf("1", "50 m Schmetterling", 1, "01.12.2026", geschlecht),
                     Wettkampf("2", "200 m Rücken", 1, "01.12.2026", geschlecht),
                     Wettkampf("3", "50 m Freistil", 1, "01.12.2026", geschlecht)},
                    {Eintrag(familienname, vorname, id, geschlecht, zeiten, mitStunden)}) {
    ErsetzeDatei(Pfad("m_Verein.dat"), Pfad("m_Verein.neu"),
                 QList<TVerein>{Verein("Ausrichter", "#12", "1111"), Verein("Dresdner SC 1898", "#12", "3332")});
    if (!mitStunden) return;
    TVeranstaltung kopf = LeseSatz<TVeranstaltung>(Pfad("Veranst.Tit"), 0);
    kopf.ZeitMitStunden = true;
    ErsetzeDatei(Pfad("Veranst.Tit"), Pfad("Veranst.neu"), QList<TVeranstaltung>{kopf});
    wettkampf.SetzeKopf(kopf);
    QList<TEinzelmeldung> alle = LeseAlleSaetze<TEinzelmeldung>(Pfad("EMeldung.Dat"));
    alle[0] = VorlageEinzel(true);
    ErsetzeDatei(Pfad("EMeldung.Dat"), Pfad("EMeldung.neu"), alle);
  }
  static TEinzelmeldung Eintrag(const char* familienname, const char* vorname, const char* id, char geschlecht,
                                const QStringList& zeiten, bool mitStunden) {
    TEinzelmeldung s = Schwimmer(1, familienname, vorname, "2016", geschlecht, {1, 2, 3});
    s.WkPass = QString::fromUtf8(id);
    for (int k = 0; k < 3; ++k) s.Meldungen[k].Meldezeit = zeiten.value(k, NullSatzzeit(mitStunden));
    return s;
  }
};

std::unique_ptr<TMeldeDialog> Oeffne(const Wettkampfordner& ordner) {
  auto d = std::make_unique<TMeldeDialog>(ordner);
  d->Scalieren();
  d->show();
  QApplication::setActiveWindow(d.get());
  if (!QTest::qWaitForWindowActive(d.get())) qWarning("the dialog did not become active");
  // the swimmer, as the user picks him: below the new-name line
  Kind<Namenswahl>(*d, "ComboAktiver")->setFocus();
  QTest::keyClick(Kind<Namenswahl>(*d, "ComboAktiver"), Qt::Key_Down);
  QTest::keyClick(Kind<Namenswahl>(*d, "ComboAktiver"), Qt::Key_Down);
  QTest::keyClick(Kind<Namenswahl>(*d, "ComboAktiver"), Qt::Key_Return);  // the arrows only browse, Return loads
  return d;
}

QLabel* Vorschlag(TMeldeDialog& d, int slot) {
  return d.findChild<QLabel*>(QStringLiteral("Vorschlag%1").arg(slot, 2, 10, QLatin1Char('0')));
}

// Tab from the last slot's list to the button `name`, then Space presses it.
void Druecke(TMeldeDialog& d, const char* name) {
  Kind<QComboBox>(d, "ComboWk", 20, 2)->setFocus();
  for (int i = 0; i < 8 && QApplication::focusWidget()->objectName() != QLatin1String(name); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget()->objectName(), QString(name));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
}

QStringList Satzzeiten(TMeldeDialog& d) {
  const TMeldungen& m = d.Meldungen();
  return {m[0].Meldezeit, m[1].Meldezeit, m[2].Meldezeit};
}

}  // namespace

class TestBestzeitdialog : public Oberflaechentest {
  Q_OBJECT

 private slots:
  void init() {
    m_Hinweise.Leeren();
    QFile::remove(Speicher());
  }

  // No store yet: no proposals. A result list read through the button shows them
  // (marked: the folder's pool is unknown); the button fills the empty times and asks
  // before it replaces the typed 3:30,00: No keeps it, Yes replaces it.
  void einlesenUndUebernehmen() {
    QEL_BRAUCHT_DSV_PROBEN();
    Ordner o("Thiele", "Lina", "436195", 'W', {" 0:00,00", " 3:30,00"}, false);
    auto d = Oeffne(o.wettkampf);
    QCOMPARE(Kind<QLineEdit>(*d, "Familienname")->text(), QString("Thiele"));
    QVERIFY(!Vorschlag(*d, 1)->isVisible());
    OrdnerwahlNaht wahl({Probe("erg/sh-real-dsc-2026-07-01-Dresden-Pr.dsv7")});
    m_Hinweise.Antworten({ErgebnisOK});
    Druecke(*d, "SchalterErgebnisse");
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf()[0].text, QString("12 new results of the club taken."));
    QVERIFY(Vorschlag(*d, 1)->isVisible());
    QCOMPARE(Vorschlag(*d, 1)->text(), QString("0:38,62 · 50 m"));
    QCOMPARE(Vorschlag(*d, 1)->toolTip(),
             QString("Best time: 0:38,62 (50 m) 01.07.2026 \"Letzte Chance\" · other pool"));
    QCOMPARE(Vorschlag(*d, 2)->text(), QString("3:16,84 · 50 m"));
    QVERIFY(!Vorschlag(*d, 3)->isVisible());  // Lina swam no 50 m freestyle there

    m_Hinweise.Antworten({ErgebnisNein});
    Druecke(*d, "SchalterBestzeiten");
    QCOMPARE(m_Hinweise.Verlauf().size(), 2);
    QCOMPARE(m_Hinweise.Verlauf()[1].text,
             QString("Typed entry times that differ from the best times: 1\n\nReplace these too ?"));
    QCOMPARE(m_Hinweise.Verlauf()[1].vorgabe, KnopfNein);
    QCOMPARE(Kind<QLineEdit>(*d, "MaskEdit", 1, 2)->text(), QString(" 0:38,62"));
    QCOMPARE(Satzzeiten(*d), QStringList({" 0:38,62", " 3:30,00", " 0:00,00"}));

    m_Hinweise.Antworten({ErgebnisJa});
    Druecke(*d, "SchalterBestzeiten");
    QCOMPARE(Satzzeiten(*d), QStringList({" 0:38,62", " 3:16,84", " 0:00,00"}));
    // the store keeps the list for the next competition
    QCOMPARE(LeseBytes(Speicher()).count('\n'), 13);
  }

  // With hours in use, a kept meet definition (50 m pool, no mark for the pool) and
  // a swimmer without ID, found by name: the proposal is marked as such.
  void stundenUndNachName() {
    QEL_BRAUCHT_DSV_PROBEN();
    Ordner o("Jung", "Mats", "", 'M', {}, true);
    QFile::copy(Probe("wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7"), o.Pfad("Ausschreibung.dsv7"));
    QDir().mkpath(QFileInfo(Speicher()).path());
    SchreibeBytes(Speicher(),
                  "QEL-Transfer Bestzeiten 1\n"
                  "704242\tJung\tMats\t2016\tM\t50\tF\tGL\t50\t01.07.2026\t00:00:38,86\tLetzte Chance\t"
                  "Dresden\t12\tE\tDresdner SC 1898\t3332\n");
    auto d = Oeffne(o.wettkampf);
    QCOMPARE(Vorschlag(*d, 3)->text(), QString("0:00:38,86 · by name"));
    QCOMPARE(Vorschlag(*d, 3)->toolTip(), QString("Best time: 0:00:38,86 (50 m) 01.07.2026 Letzte Chance · by name"));
    QVERIFY(!Vorschlag(*d, 1)->isVisible());
    Druecke(*d, "SchalterBestzeiten");
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    QCOMPARE(Kind<QLineEdit>(*d, "MaskEdit", 3, 2)->text(), QString(" 0:00:38,86"));
    QCOMPARE(Satzzeiten(*d), QStringList({"@0000,00", "@0000,00", "@0038,86"}));
    // an ID that is another swimmer's: no proposal
    Kind<QLineEdit>(*d, "WkPass")->setFocus();
    QTest::keyClicks(Kind<QLineEdit>(*d, "WkPass"), "111111");
    QVERIFY(!Vorschlag(*d, 3)->isVisible());
  }

  // Lenex results are read through the same button: a valid swim becomes the
  // proposal, a disqualification none.
  void lenexErgebnisse() {
    Ordner o("Thiele", "Lina", "436195", 'W', {}, false);
    auto d = Oeffne(o.wettkampf);
    const QString lef = o.Pfad("Ergebnisse.lef");
    SchreibeBytes(lef, LinasLenexErgebnisse());
    OrdnerwahlNaht wahl({lef});
    m_Hinweise.Antworten({ErgebnisOK});
    Druecke(*d, "SchalterErgebnisse");
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf()[0].text, QString("1 new results of the club taken."));
    QCOMPARE(Vorschlag(*d, 1)->text(), QString("0:37,05 · 50 m"));
    QCOMPARE(Vorschlag(*d, 1)->toolTip(), QString("Best time: 0:37,05 (50 m) 02.05.2026 Pokal · other pool"));
    QVERIFY(!Vorschlag(*d, 2)->isVisible());
  }

  // A file that is no result list: one error message, the store untouched.
  void keineErgebnisliste() {
    QEL_BRAUCHT_DSV_PROBEN();
    Ordner o("Thiele", "Lina", "436195", 'W', {}, false);
    auto d = Oeffne(o.wettkampf);
    OrdnerwahlNaht wahl({Probe("wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7")});
    m_Hinweise.Antworten({ErgebnisOK});
    Druecke(*d, "SchalterErgebnisse");
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf()[0].art, Hinweisart::Fehler);
    QVERIFY2(m_Hinweise.Verlauf()[0].text.contains("no result list"), qPrintable(m_Hinweise.Verlauf()[0].text));
    QVERIFY(!QFile::exists(Speicher()));
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestBestzeitdialog)
#include "test_bestzeitdialog.moc"
