#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "Oberflaechentest.h"
#include "Wettkampfordner.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Sprache.h"
#include "kern/data/Meldedateien.h"
#include "fenster/entries/TMeldeDialog.h"

namespace {

std::unique_ptr<TMeldeDialog> Oeffne(const Wettkampfordner& wettkampf, bool einzelmodus) {
  auto d = std::make_unique<TMeldeDialog>(wettkampf);
  d->Einzelmodus = einzelmodus;
  d->Scalieren();
  d->show();
  QApplication::setActiveWindow(d.get());
  if (!QTest::qWaitForWindowActive(d.get())) qWarning("the dialog did not become active");
  return d;
}

// Event 1 the men's 4x50 m, event 2 an individual one.
QList<TWettkampf> Programm4x50() {
  TWettkampf staffel = Wettkampf("1", 'm', "u.ä.", "u.j.", {"Offen"});
  staffel.BezeichnungD = QStringLiteral("4x50 m Freistil");
  return {staffel, Wettkampf("2", 'M')};
}

QList<TEinzelmeldung> Verein() {
  return {Schwimmer(1, "Adam", "Max", "1990", 'M'), Schwimmer(2, "Bach", "Ben", "1991", 'M'),
          Schwimmer(3, "Cramer", "Carl", "1992", 'M'), Schwimmer(4, "Dorn", "Dirk", "1993", 'M'),
          Schwimmer(5, "Esser", "Eva", "1994", 'W')};
}

QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray Kopf = "StaffelNummer\tAltersklasse\tGeschlecht\tWkNr\tPosition\tFamilienname\tVorname\tJahrgang\n";

// Runs `hand` on the legs dialog once it is up, as the user's hands on it.
void ImBeindialog(std::function<void(QWidget&)> hand) {
  QTimer::singleShot(0, [hand] {
    QWidget* d = QApplication::activeModalWidget();
    if (!d || d->objectName() != QLatin1String("StaffelschwimmerDialog")) {
      QTest::qFail("the legs dialog is not up", __FILE__, __LINE__);
      if (d) d->close();
      return;
    }
    QApplication::setActiveWindow(d);
    if (!QTest::qWaitForWindowActive(d)) qWarning("the legs dialog did not become active");
    hand(*d);
    // a failed comparison leaves the hand early: the dialog must not stay open
    if (d->isVisible()) d->close();
  });
}

// The legs' lists of event `e` as they show.
QStringList Gezeigt(QWidget& d, int e, int anzahl) {
  QStringList s;
  for (int p = 1; p <= anzahl; ++p)
    s.append(Kind<QComboBox>(d, QStringLiteral("Bein_%1_%2").arg(e).arg(p))->currentText());
  return s;
}

}  // namespace

class TestStaffelschwimmerDialog : public Oberflaechentest {
  Q_OBJECT

 private slots:
  void init() {
    m_Hinweise.Leeren();
    Programm::Sprache = 'D';
    Programm::SkalierZaehler = Programm::SkalierNenner = 640;
  }

  // Legs chosen by keyboard alone are kept in Staffelpersonen.txt and shown again
  // after the sort on closing has moved their team; a renamed swimmer's leg follows
  // him, a deleted one's is emptied.
  void beineUeberTastatur() {
    // team 2 stands first: closing sorts team 1 before it
    Meldeordner o(Programm4x50(), Verein(), {Staffel(1, 2, "Offen", 'M', {1}), Staffel(2, 1, "Offen", 'M', {1})});
    const QString datei = o.wettkampf.Pfade().Staffelpersonen;
    {
      auto d = Oeffne(o.wettkampf, false);
      Waehle(Kind<Namenswahl>(*d, "ComboAktiver"), QStringLiteral(" Mannschaft 1"), Qt::MatchStartsWith);
      QCOMPARE(Kind<QSpinBox>(*d, "StaffelNummer")->value(), 1);
      QPushButton* knopf = Kind<QPushButton>(*d, "SchalterStaffelschwimmer");
      QVERIFY(!knopf->isHidden());
      bool gesehen = false;
      ImBeindialog([&](QWidget& b) {
        gesehen = true;
        // the women are not offered to a men's team
        QCOMPARE(Eintraege(Kind<QComboBox>(b, "Bein_1_1")),
                 (QStringList{"", "Adam, Max (1990)", "Bach, Ben (1991)", "Cramer, Carl (1992)", "Dorn, Dirk (1993)"}));
        QCOMPARE(QApplication::focusWidget(), Kind<QComboBox>(b, "Bein_1_1"));
        for (const char* taste : {"c", "\t", "a", "\t", "d"})
          QTest::keyClicks(QApplication::focusWidget(), QLatin1String(taste));
        // a swimmer already on a leg is not offered again
        QVERIFY(!Eintraege(Kind<QComboBox>(b, "Bein_1_4")).contains(QStringLiteral("Cramer, Carl (1992)")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      });
      knopf->setFocus();
      QTest::keyClick(knopf, Qt::Key_Space);
      QVERIFY(gesehen);
      m_Hinweise.Antworten({ErgebnisJa});  // save the team's legs
      QTest::keyClick(d.get(), Qt::Key_Escape);
      QVERIFY(d->isHidden());
    }
    const QByteArray drei = Kopf +
                            "1\tOffen\tM\t1\t1\tCramer\tCarl\t1992\n"
                            "1\tOffen\tM\t1\t2\tAdam\tMax\t1990\n"
                            "1\tOffen\tM\t1\t3\tDorn\tDirk\t1993\n";
    QCOMPARE(Inhalt(datei), drei);
    QCOMPARE(Staffelmeldedatei(o.wettkampf.Pfade().SMeldung).Lese(1).StaffelNummer, quint8(1));

    // the swimmer Adam becomes Albers, Cramer is deleted
    {
      auto d = Oeffne(o.wettkampf, true);
      Waehle(Kind<Namenswahl>(*d, "ComboAktiver"), QStringLiteral(" Adam, Max"));
      Kind<QLineEdit>(*d, "Familienname")->setText(QStringLiteral("Albers"));
      m_Hinweise.Antworten({ErgebnisJa});
      Kind<QPushButton>(*d, "SchalterOK")->click();
      Waehle(Kind<Namenswahl>(*d, "ComboAktiver"), QStringLiteral(" Cramer, Carl"));
      m_Hinweise.Antworten({ErgebnisJa});
      Kind<QPushButton>(*d, "SchalterLoeschen")->click();
      QTest::keyClick(d.get(), Qt::Key_Escape);
    }
    QCOMPARE(Inhalt(datei), Kopf +
                                "1\tOffen\tM\t1\t1\t\t\t\n"
                                "1\tOffen\tM\t1\t2\tAlbers\tMax\t1990\n"
                                "1\tOffen\tM\t1\t3\tDorn\tDirk\t1993\n");

    // the team's legs show again where the sort put the team
    auto d = Oeffne(o.wettkampf, false);
    Waehle(Kind<Namenswahl>(*d, "ComboAktiver"), QStringLiteral(" Mannschaft 1"), Qt::MatchStartsWith);
    QCOMPARE(Kind<QSpinBox>(*d, "StaffelNummer")->value(), 1);
    QStringList gezeigt;
    ImBeindialog([&](QWidget& b) {
      gezeigt = Gezeigt(b, 1, 4);
      QTest::keyClick(&b, Qt::Key_Escape);
    });
    Kind<QPushButton>(*d, "SchalterStaffelschwimmer")->click();
    QCOMPARE(gezeigt, (QStringList{"", "Albers, Max (1990)", "Dorn, Dirk (1993)", ""}));
    QVERIFY(m_Hinweise.Verlauf().size() == 3);
  }

  // F1 opens the relay help; Escape leaves the legs as they were, and closing then asks nothing.
  void abbruchBehaeltBeine() {
    Meldeordner o(Programm4x50(), Verein(), {Staffel(1, 1, "Offen", 'M', {1})});
    const QByteArray gespeichert = Kopf + "1\tOffen\tM\t1\t2\tBach\tBen\t1991\n";
    SchreibeBytes(o.wettkampf.Pfade().Staffelpersonen, gespeichert);
    auto d = Oeffne(o.wettkampf, false);
    Waehle(Kind<Namenswahl>(*d, "ComboAktiver"), QStringLiteral(" Mannschaft 1"), Qt::MatchStartsWith);
    QStringList vorher;
    ImBeindialog([&](QWidget& b) {
      vorher = Gezeigt(b, 1, 4);
      QTest::keyClicks(Kind<QComboBox>(b, "Bein_1_1"), QStringLiteral("d"));
      QCOMPARE(Kind<QComboBox>(b, "Bein_1_1")->currentText(), QStringLiteral("Dorn, Dirk (1993)"));
      QTest::keyClick(&b, Qt::Key_F1);
      QTest::keyClick(&b, Qt::Key_Escape);
    });
    Kind<QPushButton>(*d, "SchalterStaffelschwimmer")->click();
    QCOMPARE(vorher, (QStringList{"", "Bach, Ben (1991)", "", ""}));
    QCOMPARE(m_Hilfe.LetztesThema(), QStringLiteral("Staffelmeldungen"));
    QTest::keyClick(d.get(), Qt::Key_Escape);
    QVERIFY(d->isHidden());
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    QCOMPARE(Inhalt(o.wettkampf.Pfade().Staffelpersonen), gespeichert);
  }

  // The legs follow their team to another number; deleting the team takes them with it.
  void mannschaftUmbenanntUndGeloescht() {
    Meldeordner o(Programm4x50(), Verein(), {Staffel(1, 1, "Offen", 'M', {1}), Staffel(2, 2, "Offen", 'M', {1})});
    const QString datei = o.wettkampf.Pfade().Staffelpersonen;
    SchreibeBytes(datei, Kopf + "1\tOffen\tM\t1\t2\tBach\tBen\t1991\n2\tOffen\tM\t1\t1\tAdam\tMax\t1990\n");
    auto d = Oeffne(o.wettkampf, false);
    Waehle(Kind<Namenswahl>(*d, "ComboAktiver"), QStringLiteral(" Mannschaft 1"), Qt::MatchStartsWith);
    QSpinBox* nummer = Kind<QSpinBox>(*d, "StaffelNummer");
    nummer->setFocus();
    nummer->selectAll();
    QTest::keyClicks(nummer, QStringLiteral("3"));
    m_Hinweise.Antworten({ErgebnisJa});
    Kind<QPushButton>(*d, "SchalterOK")->click();
    QCOMPARE(Inhalt(datei), Kopf + "2\tOffen\tM\t1\t1\tAdam\tMax\t1990\n3\tOffen\tM\t1\t2\tBach\tBen\t1991\n");
    Waehle(Kind<Namenswahl>(*d, "ComboAktiver"), QStringLiteral(" Mannschaft 2"), Qt::MatchStartsWith);
    m_Hinweise.Antworten({ErgebnisJa});
    Kind<QPushButton>(*d, "SchalterLoeschen")->click();
    QCOMPARE(Inhalt(datei), Kopf + "3\tOffen\tM\t1\t2\tBach\tBen\t1991\n");
    QTest::keyClick(d.get(), Qt::Key_Escape);
    QCOMPARE(m_Hinweise.Verlauf().size(), 2);
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestStaffelschwimmerDialog)
#include "test_staffelschwimmerdialog.moc"
