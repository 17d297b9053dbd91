// A club's whole way through the program, from a fresh copy of the demo competition
// to what the organiser receives: every window driven through its real widgets,
// printing through a private CUPS scheduler and, without a printer, into PDF files,
// the mail through a local SMTP server with login and STARTTLS.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "Dialogwaechter.h"
#include "Druckserver.h"
#include "Oberflaechentest.h"
#include "Programmfenster.h"
#include "Testhilfen.h"
#include "Vereinsfelder.h"
#include "Wettkampfbeschreibung.h"
#include "app/TBildknopf.h"
#include "common/Einstellungen.h"
#include "entries/TMeldeDialog.h"
#include "officials/TKampfrichterDlg.h"
#include "officials/TTabListBox.h"
#include "shipping/Testserver.h"

namespace {

// One constant serves both ends: the test server is set up with it as the login's password, and
// FragePasswort hands it back when the program asks.
const QString Passwort = QStringLiteral("Rueckenwind-7");
const QString Veranstalter = QStringLiteral("meldungen@sv-rheinperle.example");

// mouseClick delivers to exactly the widget it is given, so the click goes to the inner Bild and
// not to the TBildknopf around it.
void Klicke(TBildknopf* knopf) { QTest::mouseClick(knopf->Bild, Qt::LeftButton); }

// The user picks the first line of `liste` that starts with `text`.
void Waehle(QComboBox* liste, const QString& text) {
  // findText returns -1 when nothing matches. The failing QVERIFY2 then leaves only this function,
  // so the calling step runs on until Schritt looks at currentTestFailed.
  const int i = liste->findText(text, Qt::MatchStartsWith);
  QVERIFY2(i >= 0, qPrintable(liste->objectName() + ": " + text));
  liste->setCurrentIndex(i);
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so handlers
  // tied to it would stay silent without this line.
  emit liste->activated(i);
}

// Types over a field, one key press per character (keyClicks knows only ASCII).
void Tippe(QLineEdit* feld, const QString& text) {
  // Clearing first makes the text replace what was there. With an empty text, such as the zusatz
  // of most swimmers here, the loop does nothing and the field ends up empty.
  feld->setFocus(Qt::TabFocusReason);
  feld->selectAll();
  QTest::keyClick(feld, Qt::Key_Delete);
  // The character travels as the event's text with Key_unknown, which is how the "ü" of "Krüger,
  // Eva" gets into the field.
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Slot `k` (from 0): the event by its number, the time by its digits, left with Tab.
void Start(TMeldeDialog& d, int k, const char* wkNr, const char* ziffern) {
  // The number is right-aligned to four places, as Waehle compares beginnings: "1" becomes three
  // blanks and 1, which does not match event 11 with its two blanks.
  Waehle(d.ComboWk[k], QStringLiteral("%1").arg(QLatin1String(wkNr), 4));
  QLineEdit* zeit = d.MaskEdit[k];
  zeit->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(zeit, QLatin1String(ziffern));
  QTest::keyClick(zeit, Qt::Key_Tab);
}

// The strings are read as UTF-8. The blank in front of a geschlecht such as " weiblich" belongs to
// the value, because Waehle matches from the first character of the list line.
struct Schwimmerangaben {
  const char *familienname, *zusatz, *vorname, *jahrgang, *geschlecht;
  QList<std::pair<const char*, const char*>> starts;  // event number, typed digits
};

// The dialog as the window the user works in.
void Aktiviere(QWidget& d) {
  // Focus and key events depend on the active window. A failure here returns only from Aktiviere,
  // which is why Schritt checks the test state before it runs the step.
  QApplication::setActiveWindow(&d);
  QVERIFY(QTest::qWaitForWindowActive(&d));
}

// A step on a dialog; a failing one closes the dialog, so that the test ends.
template <class Dialog>
std::function<void(Dialog&)> Schritt(std::function<void(Dialog&)> schritt) {
  // The step is captured by value, since the returned function is called long after the parameter
  // is gone.
  return [schritt](Dialog& d) {
    Aktiviere(d);
    if (!QTest::currentTestFailed()) schritt(d);
    // The dialog is modal: left open after a failed check, it would keep the click that opened it
    // from returning.
    if (QTest::currentTestFailed()) d.reject();
  };
}

// OK saves, after the question.
void Speichere(TMeldeDialog& d, HinweisNaht& hinweise) {
  // The answer is given before the click, because mouseClick returns only after the OK handler has
  // run, with the question inside it.
  hinweise.Antworten({ErgebnisJa});
  QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
}

// The personal data comes first and the starts after it, as the slots in ScrollBox1 must be
// showing before Start types into them. If they are hidden, the function returns without saving.
void NeuerSchwimmer(TMeldeDialog& d, HinweisNaht& hinweise, const Schwimmerangaben& s) {
  Waehle(d.ComboAktiver, QStringLiteral(" ###"));
  Tippe(d.Familienname, QString::fromUtf8(s.familienname));
  Tippe(d.Namenzusatz, QString::fromUtf8(s.zusatz));
  Tippe(d.Vorname, QString::fromUtf8(s.vorname));
  Tippe(d.Jahrgang, QString::fromUtf8(s.jahrgang));
  Waehle(d.Geschlecht, QString::fromUtf8(s.geschlecht));
  QVERIFY(!d.ScrollBox1->isHidden());
  // List position is slot position: Anna's events 1 and 5 go into slots 0 and 1.
  for (int k = 0; k < s.starts.size(); ++k) Start(d, k, s.starts[k].first, s.starts[k].second);
  Speichere(d, hinweise);
}

// A relay is told apart by team number, age class and sex instead of a name; the starts work as
// for a swimmer.
struct Staffelangaben {
  int nummer;
  const char *altersklasse, *geschlecht;
  QList<std::pair<const char*, const char*>> starts;
};

void NeueStaffel(TMeldeDialog& d, HinweisNaht& hinweise, const Staffelangaben& s) {
  Waehle(d.ComboAktiver, QStringLiteral(" ###"));
  // The field may already hold a number; selecting it lets the typed digits replace it instead of
  // being added to it.
  d.StaffelNummer->setFocus(Qt::TabFocusReason);
  d.StaffelNummer->selectAll();
  QTest::keyClicks(d.StaffelNummer, QString::number(s.nummer));
  Waehle(d.Geschlecht, QString::fromUtf8(s.geschlecht));
  Waehle(d.Altersklasse, QString::fromUtf8(s.altersklasse));
  QVERIFY(!d.ScrollBox1->isHidden());
  for (int k = 0; k < s.starts.size(); ++k) Start(d, k, s.starts[k].first, s.starts[k].second);
  Speichere(d, hinweise);
}

// Clicks the centre of one row, counted from 0. The row must exist: item() gives null beyond the
// end, and visualItemRect needs a real item.
void Einsatz(TKampfrichterDlg& d, int zeile) {
  QListWidgetItem* it = d.Einsaetze->item(zeile);
  // visualItemRect is relative to the viewport, so a row scrolled out of sight would get a click
  // outside the visible area.
  d.Einsaetze->scrollToItem(it);
  QTest::mouseClick(d.Einsaetze->viewport(), Qt::LeftButton, {}, d.Einsaetze->visualItemRect(it).center());
}

QStringList Zeilen(const QByteArray& datei) { return QString::fromLatin1(datei).split(QStringLiteral("\r\n")); }

// Returns the text of a PDF, with -layout keeping the columns and "-" sending it to stdout. A
// failed pdftotext gives an empty string, the same as a PDF without text.
QString PdfText(const QString& pdf) {
  QByteArray text;
  if (Starte(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &text) != 0) return {};
  return QString::fromUtf8(text);
}

}  // namespace

// One long test runs in the order a club works: Demo builds the folder, Anfang sets language and
// club, Melde enters swimmers and relays, and Uebertrage confirms, prints and mails. Since the
// dialogs are modal, each helper sets up its watcher before the click and checks afterwards that
// the dialog was seen. Print jobs and mails are read once the program's windows are gone.
class TestEndeZuEnde : public Oberflaechentest {
  Q_OBJECT

  QTemporaryDir m_Dir;

  QString Demo(const char* name, bool mitStunden) {
    QJsonObject b = LeseBeschreibung(qEnvironmentVariable("QEL_QUELLE") + QStringLiteral("/demo/demo.json"));
    QJsonObject kopf = b.value(QStringLiteral("Veranstaltung")).toObject();
    kopf.insert(QStringLiteral("ZeitMitStunden"), mitStunden);
    // toObject returns a copy, so the changed header has to be put back or the folder would be
    // built with the old value.
    b.insert(QStringLiteral("Veranstaltung"), kopf);
    const QString ordner = m_Dir.filePath(QLatin1String(name));
    ErstelleWettkampf(b, ordner);
    return ordner;
  }

  // The first start in a folder: the language, then the club dialog it opens.
  void Anfang(Programmfenster& p) {
    QVERIFY(p.haupt.FormActivate());
    Dialogwaechter<TmeldenderVerein> verein(Schritt<TmeldenderVerein>([](TmeldenderVerein& d) {
      FuelleGueltigenVerein(d);
      d.SetzeSchalterOK();
      QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
    }));
    // The watcher above has to exist by now: Klicke returns only when the club dialog it opens has
    // been closed.
    Klicke(p.haupt.PanelDeutsch);
    QVERIFY(verein.gesehen);
    QVERIFY(!p.haupt.PanelMeldungen->isHidden());
  }

  // The button decides whether the dialog takes swimmers or relays. Capturing schritte by
  // reference works because the dialog opens and closes within this call.
  void Melde(TBildknopf* knopf, const std::function<void(TMeldeDialog&)>& schritte) {
    Dialogwaechter<TMeldeDialog> melden(Schritt<TMeldeDialog>([&schritte](TMeldeDialog& d) {
      schritte(d);
      QTest::mouseClick(d.SchalterEnde, Qt::LeftButton);
    }));
    Klicke(knopf);
    QVERIFY(melden.gesehen);
  }

  // The transfer dialog: every declaration ticked, then OK; `versand` answers the
  // shipping dialog that follows.
  void Uebertrage(Programmfenster& p, QStringList& angaben, const std::function<void(TVersandadresse&)>& versand) {
    Dialogwaechter<TTransferDialog> transfer(Schritt<TTransferDialog>([&angaben](TTransferDialog& d) {
      angaben = d.MemoAngaben->toPlainText().split('\n');
      // The click lands 4 pixels from the left edge, on the tick box itself, since the middle of a
      // wide check box may lie beyond its text and do nothing.
      for (QCheckBox* c : d.CheckVersicherung) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
      QVERIFY(d.SchalterOK->isEnabled());
      QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
    }));
    // the shipping dialog once its wait notice has gone, which runs an event loop of its own
    bool versandGesehen = false;
    const auto schritt = Schritt<TVersandadresse>(versand);
    QTimer uhr;
    connect(&uhr, &QTimer::timeout, this, [&] {
      auto* d = qobject_cast<TVersandadresse*>(QApplication::activeModalWidget());
      // Until the shipping dialog is the active modal one and its Panel1 has gone, each tick
      // returns and the next one looks again.
      if (!d || !d->Panel1->isVisible()) return;
      // The step runs event loops of its own, for the options dialog and while waiting for the
      // mail. A timer still running would start the step a second time inside them.
      uhr.stop();
      versandGesehen = true;
      schritt(*d);
    });
    // Started before the click, because Klicke does not return until both dialogs are closed.
    uhr.start(20);
    Klicke(p.haupt.PanelTransfer);
    QVERIFY(transfer.gesehen);
    QVERIFY(versandGesehen);
  }

 private slots:
  void initTestCase() {
    qputenv("QEL_VERSAND_WARTEN_MS", "100");
    qputenv("QEL_SMTP_WARTEZEIT_S", "10");
  }

  void VomDemoBisZumVeranstalter() {
    Druckserver drucker;
    // Starte returns the reason for a failure, or an empty string once the scheduler runs; without
    // one the test is skipped, not failed.
    const QString grund = drucker.Starte();
    if (!grund.isEmpty()) QSKIP(qPrintable("no private CUPS scheduler: " + grund));
    const Testzertifikat zertifikat = Testzertifikat::Erzeuge(m_Dir.path(), QStringLiteral("smtp"));
    Testserver::Optionen o = Testserver::MitLogin(QStringLiteral("poseidon"), Passwort);
    o.Sicherheit = QStringLiteral("starttls");
    o.Zertifikat = zertifikat.Zertifikat;
    o.Schluessel = zertifikat.Schluessel;
    Testserver post(o);
    QVERIFY(post.Port() > 0);

    const QString ordner = Demo("fruehjahr", false);
    {
      // The inner block destroys the program's windows before the printer and the mail server are
      // examined.
      Programmfenster p(ordner);
      // The server presents this same certificate, made for the test, so the program has to be
      // told to accept it.
      p.versand.Zertifikate = zertifikat.Zertifikat;
      QStringList gefragt;
      p.versand.FragePasswort = [&gefragt](const QString& login, const QString& server) {
        gefragt << login + QLatin1Char('@') + server;
        return Geheimnis(Passwort.toUtf8());
      };
      Anfang(p);

      Melde(p.haupt.PanelMeldungen, [this](TMeldeDialog& d) {
        NeuerSchwimmer(d, m_Hinweise, {"Meier", "", "Anna", "2010", " weiblich", {{"1", "23456"}, {"5", "03512"}}});
        NeuerSchwimmer(d, m_Hinweise, {"Schulz", "", "Tim", "2012", " männlich", {{"4", "10850"}, {"11", "12345"}}});
        NeuerSchwimmer(d, m_Hinweise, {"Berg", "van", "Lena", "2009", " weiblich", {{"12", "03201"}, {"19", "52000"}}});
      });
      Melde(p.haupt.PanelStaffel, [this](TMeldeDialog& d) {
        // Both relays have team number 1 and differ in age class and sex, so the number alone does
        // not identify a relay.
        NeueStaffel(d, m_Hinweise, {1, "Offene Klasse", " weiblich", {{"8", "20000"}}});
        NeueStaffel(d, m_Hinweise, {1, "Jugend 2011", " männlich", {{"9", "21050"}, {"35", "45000"}}});
      });

      Dialogwaechter<TKampfrichterDlg> kari(Schritt<TKampfrichterDlg>([this](TKampfrichterDlg& d) {
        Waehle(d.ComboKampfrichter, QStringLiteral(" ###"));
        Tippe(d.EditName, QStringLiteral("Krüger, Eva"));
        Waehle(d.ComboGruppe, d.ComboGruppe->itemText(1));
        Einsatz(d, 0);
        Einsatz(d, 2);
        // Picking the " ###" line again leaves the first official, and this Yes is ready for the
        // question that comes with it. The Yes further down does the same for OK.
        m_Hinweise.Antworten({ErgebnisJa});
        Waehle(d.ComboKampfrichter, QStringLiteral(" ###"));
        Tippe(d.EditName, QStringLiteral("Adler, Jan"));
        Einsatz(d, 1);
        m_Hinweise.Antworten({ErgebnisJa});
        QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
      }));
      Klicke(p.haupt.PanelKari);
      QVERIFY(kari.gesehen);

      QStringList angaben;
      Uebertrage(p, angaben, [&](TVersandadresse& d) {
        // the server, as the user sets it up in the options
        Dialogwaechter<TEinstellungsdialog> optionen(Schritt<TEinstellungsdialog>([&post](TEinstellungsdialog& e) {
          Tippe(e.EditSmtpServer, QStringLiteral("127.0.0.1"));
          Waehle(e.ComboSicherheit, e.ComboSicherheit->itemText(0));
          // The port is set after the security choice, so whatever that choice does to the port,
          // the test server's own number stands at the end.
          e.EditSmtpPort->setValue(post.Port());
          Tippe(e.EditSmtpLogin, QStringLiteral("poseidon"));
          e.accept();
        }));
        QTest::mouseClick(d.SchalterOptionen, Qt::LeftButton);
        QVERIFY(optionen.gesehen);
        m_Hinweise.Antworten({ErgebnisJa});
        QTest::mouseClick(d.eMailJetzt, Qt::LeftButton);
        // Sending goes on after the click has returned; the macro keeps the event loop running and
        // polls for up to 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!d.SendetGerade(), 30000);
        QVERIFY2(d.AnzahlFehler == 0, qPrintable(d.eStatus->toPlainText()));
        QTest::mouseClick(d.SchalterEnde, Qt::LeftButton);
      });
      qDebug() << angaben;
      // Comparing the whole list also proves that the password was asked for exactly once in the
      // run.
      QCOMPARE(gefragt, QStringList{"poseidon@127.0.0.1:" + QString::number(post.Port())});
      QVERIFY2(m_Hinweise.Verlauf().size() >= 1, "");
      for (const auto& m : m_Hinweise.Verlauf()) qDebug() << m.text;
    }

    // the printer received the form and the list, one job each
    const QStringList auftraege = drucker.Auftraege();
    QCOMPARE(auftraege.size(), 2);
    QStringList gedruckt;
    for (const QString& a : auftraege) {
      const QString pdf = m_Dir.filePath(a + QStringLiteral(".pdf"));
      SchreibeBytes(pdf, drucker.Drucke(a));
      gedruckt << PdfText(pdf);
    }
    qDebug().noquote() << gedruckt;

    // the organiser's mail and its attachment
    const QList<QJsonObject> post1 = post.Nachrichten();
    QCOMPARE(post1.size(), 2);
    for (const QJsonObject& n : post1) qDebug() << n;
    // The size check above ends the test on a mismatch, so index 0 exists here.
    const QJsonObject nachricht = post1[0];
    QVERIFY(nachricht.value("tls").toBool());
    QCOMPARE(nachricht.value("login").toString(), QStringLiteral("poseidon"));
    const QJsonArray anlagen = nachricht.value("attachments").toArray();
    QCOMPARE(anlagen.size(), 1);
    const QString zip = anlagen[0].toObject().value("file").toString();
    // unzip -t reads every entry and compares its checksum; 0 means the archive arrived intact.
    QCOMPARE(Starte(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip}), 0);
    const QStringList eintraege = ArchivEintraege(zip);
    qDebug() << eintraege;
    for (const QString& e : eintraege) {
      // Drops the first blank-separated field and keeps the rest, blanks included: "12 a b.DSV"
      // gives "a b.DSV".
      const QString name = e.section(' ', 1);
      if (name.endsWith(".DSV")) qDebug().noquote() << QString::fromLatin1(Entpackt(zip, name));
    }
    drucker.Stoppe();
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestEndeZuEnde)
#include "test_ende_zu_ende.moc"
