// A club's whole way through the program, from a fresh copy of the demo competition
// to what the organiser receives: every window driven through its real widgets,
// printing through a private CUPS scheduler and, without a printer, into PDF files,
// the mail through a local SMTP server with login and STARTTLS.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include "Dialogwaechter.h"
#include "Druckserver.h"
#include "Oberflaechentest.h"
#include "Testhilfen.h"
#include "Vereinsfelder.h"
#include "Wettkampfbeschreibung.h"
#include "fenster/app/Programmfenster.h"
#include "fenster/app/TBildknopf.h"
#include "fenster/app/TEinstellungsdialog.h"
#include "fenster/entries/TMeldeDialog.h"
#include "fenster/officials/TKampfrichterDlg.h"
#include "fenster/officials/TTabListBox.h"
#include "versand/Testserver.h"

namespace {

// The server demands this password and the password question answers with it; the mail log is
// searched for it afterwards.
const QString Passwort = QStringLiteral("Rueckenwind-7");
const QString Veranstalter = QStringLiteral("meldungen@sv-rheinperle.example");

// The click goes to the label inside the button, so the button needs a QLabel child.
void Klicke(TBildknopf* knopf) { QTest::mouseClick(knopf->findChild<QLabel*>(), Qt::LeftButton); }

// Types over a field, one key press per character (keyClicks knows only ASCII).
void Tippe(QLineEdit* feld, const QString& text) {
  feld->setFocus(Qt::TabFocusReason);
  // The old content goes first, so an empty `text` leaves the field empty; NeuerSchwimmer relies
  // on this for a swimmer without a Namenzusatz.
  feld->selectAll();
  QTest::keyClick(feld, Qt::Key_Delete);
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Slot `k` (from 0): the event by its number, the time by its digits, left with Tab.
void Start(TMeldeDialog& d, int k, const char* wkNr, const char* ziffern) {
  // The list shows event numbers right-aligned in four places. Padding turns "1" into three blanks
  // and a 1, which cannot match the start of event 11. The widgets count from 1, the slots from 0,
  // hence `k + 1`.
  Waehle(Kind<QComboBox>(d, "ComboWk", k + 1, 2), QStringLiteral("%1").arg(QLatin1String(wkNr), 4),
         Qt::MatchStartsWith);
  QLineEdit* zeit = Kind<QLineEdit>(d, "MaskEdit", k + 1, 2);
  zeit->setFocus(Qt::TabFocusReason);
  // Only digits are typed, the field supplies the separators: "23456" ends up as 2:34,56. Their
  // number has to fit the competition, five digits without hours and seven with them.
  QTest::keyClicks(zeit, QLatin1String(ziffern));
  QTest::keyClick(zeit, Qt::Key_Tab);
}

// What NeuerSchwimmer types for one swimmer. The pointers are not owned and are read as UTF-8;
// string literals outlive every use. `geschlecht` is the text of the list entry including its
// leading blank.
struct Schwimmerangaben {
  const char *familienname, *zusatz, *vorname, *jahrgang, *geschlecht;
  QList<std::pair<const char*, const char*>> starts;  // event number, typed digits
};

// The dialog as the window the user works in.
void Aktiviere(QWidget& d) {
  QApplication::setActiveWindow(&d);
  // A failing QVERIFY returns only from this function, so callers have to ask currentTestFailed()
  // before they go on.
  QVERIFY(QTest::qWaitForWindowActive(&d));
}

// A step on a dialog; a failing one closes the dialog, so that the test ends.
template <class Dialog>
std::function<void(Dialog&)> Schritt(std::function<void(Dialog&)> schritt) {
  // The step runs inside the dialog's own event loop, where a failed check cannot end the test
  // function. It is therefore skipped when activation failed, and a failure before or during it
  // rejects the dialog; otherwise the loop would wait for input that no one gives.
  return [schritt](Dialog& d) {
    Aktiviere(d);
    if (!QTest::currentTestFailed()) schritt(d);
    if (QTest::currentTestFailed()) d.reject();
  };
}

// OK saves, after the question.
void Speichere(TMeldeDialog& d, HinweisNaht& hinweise) {
  // The question comes up while the click is still being handled, so its answer must be waiting
  // beforehand.
  hinweise.Antworten({ErgebnisJa});
  QTest::mouseClick(Kind<QPushButton>(d, "SchalterOK"), Qt::LeftButton);
}

// Enters one swimmer from the " ###" entry, which stands for a new record, to the saved record.
// The personal data come before the starts because the slots have to be showing by then.
void NeuerSchwimmer(TMeldeDialog& d, HinweisNaht& hinweise, const Schwimmerangaben& s) {
  Waehle(Kind<Namenswahl>(d, "ComboAktiver"), QStringLiteral(" ###"), Qt::MatchStartsWith);
  Tippe(Kind<QLineEdit>(d, "Familienname"), QString::fromUtf8(s.familienname));
  Tippe(Kind<QLineEdit>(d, "Namenzusatz"), QString::fromUtf8(s.zusatz));
  Tippe(Kind<QLineEdit>(d, "Vorname"), QString::fromUtf8(s.vorname));
  Tippe(Kind<QLineEdit>(d, "Jahrgang"), QString::fromUtf8(s.jahrgang));
  Waehle(Kind<QComboBox>(d, "Geschlecht"), QString::fromUtf8(s.geschlecht));
  // The slots for the starts must have appeared once the personal data are complete; Start() types
  // into them next.
  QVERIFY(!Kind<QScrollArea>(d, "ScrollBox1")->isHidden());
  for (int k = 0; k < s.starts.size(); ++k) Start(d, k, s.starts[k].first, s.starts[k].second);
  Speichere(d, hinweise);
}

// What NeueStaffel enters for one relay team. `altersklasse` needs only the beginning of the list
// entry: "Jugend 2011" finds "Jugend 2011 - 2014".
struct Staffelangaben {
  int nummer;
  const char *altersklasse, *geschlecht;
  QList<std::pair<const char*, const char*>> starts;
};

void NeueStaffel(TMeldeDialog& d, HinweisNaht& hinweise, const Staffelangaben& s) {
  Waehle(Kind<Namenswahl>(d, "ComboAktiver"), QStringLiteral(" ###"), Qt::MatchStartsWith);
  Kind<QSpinBox>(d, "StaffelNummer")->setFocus(Qt::TabFocusReason);
  // Selected first, so that the typed digits replace the number in the box instead of joining it.
  Kind<QSpinBox>(d, "StaffelNummer")->selectAll();
  QTest::keyClicks(Kind<QSpinBox>(d, "StaffelNummer"), QString::number(s.nummer));
  Waehle(Kind<QComboBox>(d, "Geschlecht"), QString::fromUtf8(s.geschlecht));
  Waehle(Kind<QComboBox>(d, "Altersklasse"), QString::fromUtf8(s.altersklasse), Qt::MatchStartsWith);
  QVERIFY(!Kind<QScrollArea>(d, "ScrollBox1")->isHidden());
  for (int k = 0; k < s.starts.size(); ++k) Start(d, k, s.starts[k].first, s.starts[k].second);
  Speichere(d, hinweise);
}

// Clicks one row of the list of sections, counted from 0: rows 0 and 2 are sections 1 and 3. The
// row is scrolled into view first, since its rectangle is in viewport coordinates and a click
// outside the visible part would miss it.
void Einsatz(TKampfrichterDlg& d, int zeile) {
  QListWidgetItem* it = Kind<TTabListBox>(d, "Einsaetze")->item(zeile);
  Kind<TTabListBox>(d, "Einsaetze")->scrollToItem(it);
  QTest::mouseClick(Kind<TTabListBox>(d, "Einsaetze")->viewport(), Qt::LeftButton, {},
                    Kind<TTabListBox>(d, "Einsaetze")->visualItemRect(it).center());
}

// The lines of a file in Windows-1252 (the letters here are the same in Latin-1), split at CR LF.
QStringList Zeilen(const QByteArray& datei) { return QString::fromLatin1(datei).split(QStringLiteral("\r\n")); }

// `folge` stands in `zeilen` as one run of lines.
void EnthaeltFolge(const QStringList& zeilen, const QStringList& folge) {
  // Only the first place where the opening line occurs is compared, so that line should be unique
  // in the file. `folge` must not be empty. If the file ends too early, mid() returns fewer lines
  // and the comparison fails.
  const qsizetype i = zeilen.indexOf(folge.first());
  QVERIFY2(i >= 0, qPrintable("missing: " + folge.first() + "\n" + zeilen.join('\n')));
  QCOMPARE(zeilen.mid(i, folge.size()), folge);
}

// The documents as LibreOffice opens them, as text; one run for all, LibreOffice is slow to start.
QStringList AlsText(const QStringList& dateien) {
  // Returns an empty list if LibreOffice is missing, too slow or fails; the caller notices by the
  // number of texts.
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) return {};
  QTemporaryDir profil, ziel;
  QProcess p;
  // A profile of its own keeps the user's settings and an already running LibreOffice out of the
  // conversion.
  p.start(soffice, QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(profil.path()).toString(), "--headless",
                               "--convert-to", "txt:Text (encoded):UTF8", "--outdir", ziel.path()} +
                       dateien);
  if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
  QStringList texte;
  for (const QString& datei : dateien) {
    // The converter names its output after the source with the last suffix replaced. A document
    // without output adds no text, so the result is then shorter than `dateien`.
    QFile f(ziel.filePath(QFileInfo(datei).completeBaseName() + ".txt"));
    // LibreOffice writes a run of blanks with a six-per-em space before each of them
    if (f.open(QIODevice::ReadOnly)) texte << QString::fromUtf8(f.readAll()).remove(QChar(0x2006));
  }
  return texte;
}

// The text of a PDF with its columns kept side by side, taken from standard output. If pdftotext
// fails the result is empty, and the searches in it fail with it.
QString PdfText(const QString& pdf) {
  QByteArray text;
  if (Starte(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &text) != 0) return {};
  return QString::fromUtf8(text);
}

}  // namespace

// Both competitions, the certificate, the fetched print jobs and the unpacked archive lie in one
// temporary folder, which is removed with the test object.
class TestEndeZuEnde : public Oberflaechentest {
  Q_OBJECT

  QTemporaryDir m_Dir;

  // Lays out the demo competition in a folder of its own and returns the path. The two calls
  // differ only in whether times carry hours, which decides how many digits a time takes.
  QString Demo(const char* name, bool mitStunden) {
    QJsonObject b = LeseBeschreibung(qEnvironmentVariable("QEL_QUELLE") + QStringLiteral("/demo/demo.json"));
    // toObject() hands out a copy, so the changed header has to be put back into the description
    // below.
    QJsonObject kopf = b.value(QStringLiteral("Veranstaltung")).toObject();
    kopf.insert(QStringLiteral("ZeitMitStunden"), mitStunden);
    b.insert(QStringLiteral("Veranstaltung"), kopf);
    const QString ordner = m_Dir.filePath(QLatin1String(name));
    ErstelleWettkampf(b, ordner);
    return ordner;
  }

  // The first start in a folder: the language, then the club dialog it opens.
  void Anfang(Programmfenster& p) {
    // The watcher has to exist before the click: the click returns only after the club dialog has
    // closed, and the steps run meanwhile. `gesehen` then tells whether the dialog came up at all.
    QVERIFY(p.Haupt.FormActivate());
    Dialogwaechter<TmeldenderVerein> verein(Schritt<TmeldenderVerein>([](TmeldenderVerein& d) {
      FuelleGueltigenVerein(d);
      d.SetzeSchalterOK();
      QTest::mouseClick(Kind<QPushButton>(d, "SchalterOK"), Qt::LeftButton);
    }));
    Klicke(Kind<TBildknopf>(p.Haupt, "PanelDeutsch"));
    QVERIFY(verein.gesehen);
    // The button for the entries must be showing once the club is saved; Melde() needs it next.
    QVERIFY(!Kind<TBildknopf>(p.Haupt, "PanelMeldungen")->isHidden());
  }

  // Opens the entry dialog by `knopf`, runs `schritte` in it and leaves it by its end button.
  // Swimmers and relays share this path. Holding `schritte` by reference is enough, because the
  // dialog is closed again before Klicke returns.
  void Melde(TBildknopf* knopf, const std::function<void(TMeldeDialog&)>& schritte) {
    Dialogwaechter<TMeldeDialog> melden(Schritt<TMeldeDialog>([&schritte](TMeldeDialog& d) {
      schritte(d);
      QTest::mouseClick(Kind<QPushButton>(d, "SchalterEnde"), Qt::LeftButton);
    }));
    Klicke(knopf);
    QVERIFY(melden.gesehen);
  }

  // The transfer dialog: every declaration ticked, then OK; `versand` answers the
  // shipping dialog that follows.
  void Uebertrage(Programmfenster& p, QStringList& angaben, const std::function<void(TVersandadresse&)>& versand) {
    Dialogwaechter<TTransferDialog> transfer(Schritt<TTransferDialog>([&angaben](TTransferDialog& d) {
      // Copied out while the dialog lives; the caller compares the lines after it has gone.
      angaben = Kind<QTextEdit>(d, "MemoAngaben")->toPlainText().split('\n');
      for (int k = 0; k < 5; ++k) {
        QCheckBox* c = Kind<QCheckBox>(d, "CheckVersicherung", k);
        // Aimed at the box at the left edge; the middle of a wide check box can lie beyond its
        // text, where a click does nothing.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
      }
      QVERIFY(Kind<QPushButton>(d, "SchalterOK")->isEnabled());
      QTest::mouseClick(Kind<QPushButton>(d, "SchalterOK"), Qt::LeftButton);
    }));
    // the shipping dialog once its wait notice has gone, which runs an event loop of its own
    bool versandGesehen = false;
    const auto schritt = Schritt<TVersandadresse>(versand);
    QTimer uhr;
    // Looks every 20 ms for the shipping dialog as the active modal window with its panel visible.
    // Until then a tick does nothing, so the transfer dialog and the wait notice pass unharmed.
    connect(&uhr, &QTimer::timeout, this, [&] {
      auto* d = qobject_cast<TVersandadresse*>(QApplication::activeModalWidget());
      if (!d || !Kind<QFrame>(*d, "Panel1")->isVisible()) return;
      // Stopped before the step, which runs event loops of its own; a further tick in there would
      // start the step a second time.
      uhr.stop();
      versandGesehen = true;
      schritt(*d);
    });
    // Started before the click, because Klicke returns only when both dialogs are done.
    uhr.start(20);
    Klicke(Kind<TBildknopf>(p.Haupt, "PanelTransfer"));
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
    // An empty text means the scheduler runs; any other is the reason, and the test is skipped
    // with it.
    const QString grund = drucker.Starte();
    if (!grund.isEmpty()) QSKIP(qPrintable("no private CUPS scheduler: " + grund));
    // One certificate made for this run serves both ends: the server presents it, and the program
    // is given it below as the one to accept.
    const Testzertifikat zertifikat = Testzertifikat::Erzeuge(m_Dir.path(), QStringLiteral("smtp"));
    Testserver::Optionen o = Testserver::MitLogin(QStringLiteral("poseidon"), Passwort);
    o.Sicherheit = QStringLiteral("starttls");
    o.Zertifikat = zertifikat.Zertifikat;
    o.Schluessel = zertifikat.Schluessel;
    Testserver post(o);
    QVERIFY(post.Port() > 0);

    const QString ordner = Demo("fruehjahr", false);
    {
      // The window lives only in this block, so it is gone before the log, the archive and the
      // print jobs are examined.
      Programmfenster p(ordner);
      p.Versand.Zertifikate = zertifikat.Zertifikat;
      QStringList gefragt;
      // Stands in for the password window and notes who asked for which server, so that the number
      // of questions can be checked too.
      p.Versand.FragePasswort = [&gefragt](const QString& login, const QString& server) {
        gefragt << login + QLatin1Char('@') + server;
        return Geheimnis(Passwort.toUtf8());
      };
      Anfang(p);
      if (QTest::currentTestFailed()) return;

      Melde(Kind<TBildknopf>(p.Haupt, "PanelMeldungen"), [this](TMeldeDialog& d) {
        // Entered as Meier, Schulz, Berg; the entry file further down must list them by name, Berg
        // first.
        NeuerSchwimmer(d, m_Hinweise, {"Meier", "", "Anna", "2010", " weiblich", {{"1", "23456"}, {"5", "03512"}}});
        NeuerSchwimmer(d, m_Hinweise, {"Schulz", "", "Tim", "2012", " männlich", {{"4", "10850"}, {"11", "12345"}}});
        NeuerSchwimmer(d, m_Hinweise, {"Berg", "van", "Lena", "2009", " weiblich", {{"12", "03201"}, {"19", "52000"}}});
      });
      if (QTest::currentTestFailed()) return;
      Melde(Kind<TBildknopf>(p.Haupt, "PanelStaffel"), [this](TMeldeDialog& d) {
        // Both teams carry number 1 and differ in age class and sex, so they must remain two
        // separate records.
        NeueStaffel(d, m_Hinweise, {1, "Offene Klasse", " weiblich", {{"8", "20000"}}});
        NeueStaffel(d, m_Hinweise, {1, "Jugend 2011", " männlich", {{"9", "21050"}, {"35", "45000"}}});
      });
      if (QTest::currentTestFailed()) return;

      Dialogwaechter<TKampfrichterDlg> kari(Schritt<TKampfrichterDlg>([this](TKampfrichterDlg& d) {
        Waehle(Kind<QComboBox>(d, "ComboKampfrichter"), QStringLiteral(" ###"), Qt::MatchStartsWith);
        Tippe(Kind<QLineEdit>(d, "EditName"), QStringLiteral("Krüger, Eva"));
        // Index 1 is group 2, as the printed list and the entry file show later. The second
        // official is left at the group a new record starts with and comes out as 1.
        WaehleIndex(Kind<QComboBox>(d, "ComboGruppe"), 1);
        Einsatz(d, 0);
        Einsatz(d, 2);
        // Choosing the new-record entry again leaves a changed record, which brings up the
        // question whether to save Krüger. The answer further down is for Adler, whom OK saves.
        m_Hinweise.Antworten({ErgebnisJa});
        Waehle(Kind<QComboBox>(d, "ComboKampfrichter"), QStringLiteral(" ###"), Qt::MatchStartsWith);
        Tippe(Kind<QLineEdit>(d, "EditName"), QStringLiteral("Adler, Jan"));
        Einsatz(d, 1);
        m_Hinweise.Antworten({ErgebnisJa});
        QTest::mouseClick(Kind<QPushButton>(d, "SchalterOK"), Qt::LeftButton);
      }));
      Klicke(Kind<TBildknopf>(p.Haupt, "PanelKari"));
      QVERIFY(kari.gesehen);

      QStringList angaben;
      Uebertrage(p, angaben, [&](TVersandadresse& d) {
        // the server, as the user sets it up in the options
        Dialogwaechter<TEinstellungsdialog> optionen(Schritt<TEinstellungsdialog>([&post](TEinstellungsdialog& e) {
          Tippe(Kind<QLineEdit>(e, "EditSmtpServer"), QStringLiteral("127.0.0.1"));
          // The choice has to lead to STARTTLS, which the server is set up for; each mail is later
          // checked for it.
          WaehleIndex(Kind<QComboBox>(e, "ComboSicherheit"), 0);
          Kind<QSpinBox>(e, "EditSmtpPort")->setFocus(Qt::TabFocusReason);
          Kind<QSpinBox>(e, "EditSmtpPort")->selectAll();
          QTest::keyClicks(Kind<QSpinBox>(e, "EditSmtpPort"), QString::number(post.Port()));
          Tippe(Kind<QLineEdit>(e, "EditSmtpLogin"), QStringLiteral("poseidon"));
          // No button is clicked here: Return in the last field has to accept the settings and
          // close the dialog, or the step below would never go on.
          QTest::keyClick(Kind<QLineEdit>(e, "EditSmtpLogin"), Qt::Key_Return);
        }));
        QTest::mouseClick(Kind<QPushButton>(d, "SchalterOptionen"), Qt::LeftButton);
        QVERIFY(optionen.gesehen);
        m_Hinweise.Antworten({ErgebnisJa});
        QTest::mouseClick(Kind<QPushButton>(d, "eMailJetzt"), Qt::LeftButton);
        // Sending goes on after the click has returned, so the test keeps the events running until
        // it is over, for 30 seconds at most.
        QTRY_VERIFY_WITH_TIMEOUT(!d.SendetGerade(), 30000);
        QVERIFY2(d.AnzahlFehler == 0, qPrintable(Kind<QPlainTextEdit>(d, "eStatus")->toPlainText()));
        QTest::mouseClick(Kind<QPushButton>(d, "SchalterEnde"), Qt::LeftButton);
      });
      if (QTest::currentTestFailed()) return;
      // counted and added up by hand: events 1, 5, 4, 11, 12 at 5.50 and 19 at 7.00;
      // the relays 8, 9 and 35 at 9.00; the flat fee 15.00
      QCOMPARE(angaben, (QStringList{"Die Meldedatei wird erstellt für", "", "6 Einzelmeldungen", "3 Staffelmeldungen",
                                     "", "Meldegeld:        76,50 Euro"}));
      // Two mails go out, but the password is asked for once.
      QCOMPARE(gefragt, QStringList{"poseidon@127.0.0.1:" + QString::number(post.Port())});
      QStringList fragen;
      for (const HinweisNaht::Meldung& m : m_Hinweise.Verlauf()) fragen << m.text;
      // Seven saved records, three swimmers, two relays and two officials, and then the one
      // question before sending. A further message of any kind would break the comparison.
      QCOMPARE(
          fragen,
          QStringList(7, QStringLiteral("Datensatz wurde geändert.\n\nDatensatz speichern ?")) +
              QStringList{"Die eMail wird jetzt verschickt.\n\nEine Kopie dieser eMail geht an:\neva@poseidon.de"});
    }
    QVERIFY(QFile::exists(ordner + "/MAILER.LOG"));
    // The log may tell of the sending but must not contain the password.
    QVERIFY(!LeseBytes(ordner + "/MAILER.LOG").contains(Passwort.toUtf8()));
    // The date part 270418 is 18.04.2027, the day of sections 3 and 4. Köln is written Koeln, and
    // the club's name loses its blank.
    const QString zipname = QStringLiteral("270418-Koeln-Me-SVPoseidon");
    // printed, so no PDF beside the archive
    QCOMPARE(Ordnerinhalt(ordner + "/Export"), QStringList{zipname + ".Zip"});

    // the printer received the form and then the list, one job each
    const QStringList auftraege = drucker.Auftraege();
    QCOMPARE(auftraege.size(), 2);
    QStringList gedruckt;
    for (const QString& a : auftraege) {
      const QString pdf = m_Dir.filePath(a + QStringLiteral(".pdf"));
      const QByteArray bytes = drucker.Drucke(a);
      // Tells a job that is no PDF from a PDF with the wrong text; the scheduler's log goes into
      // the message.
      QVERIFY2(bytes.startsWith("%PDF-"), qPrintable(a + ": " + QString::fromLocal8Bit(drucker.LeseLog())));
      SchreibeBytes(pdf, bytes);
      gedruckt << PdfText(pdf);
    }
    // Five entries at 5.50 and one at 7.00 make 34.50, three relays at 9.00 make 27.00, and with
    // the flat fee of 15.00 the sum is 76.50. The form writes amounts with a point, the dialog
    // above with a comma.
    for (const char* text : {"Meldebogen", "SV Rheinperle Köln 1921 e.V.", "SV Poseidon", "Hafenweg 3",
                             "35. Internationales Frühjahrsschwimmfest", "270418-Koeln-Me-SVPoseidon.Zip",
                             "6 Einzelmeldungen", "34.50 Euro", "3 Staffelmeldungen", "27.00 Euro", "76.50 Euro"})
      QVERIFY2(gedruckt[0].contains(QString::fromUtf8(text)), text);
    // The typed digits must come back as times, 03201 as 0:32,01 and 52000 as 5:20,00. The name's
    // addition stands last here, "Berg, Lena, van", unlike in the entry file.
    for (const char* text : {"Meldeliste", "Krüger, Eva", "( Gruppe 2 )", "Abschnitte: 1, 3", "Adler, Jan",
                             "Berg, Lena, van", "(2009)", "0:32,01", "5:20,00", "Meier, Anna", "2:34,56", "Schulz, Tim",
                             "1:23,45", "(Jugend 2011 - 2014)", "4:50,00", "(Offene Klasse)", "2:00,00"})
      QVERIFY2(gedruckt[1].contains(QString::fromUtf8(text)), text);

    // the organiser's mail and the club's copy, over STARTTLS with the login
    const QList<QJsonObject> nachrichten = post.Nachrichten();
    QCOMPARE(nachrichten.size(), 2);
    QCOMPARE(nachrichten[0].value("rcpt_tos").toArray(), QJsonArray{Veranstalter});
    QCOMPARE(nachrichten[1].value("rcpt_tos").toArray(), QJsonArray{"eva@poseidon.de"});
    for (const QJsonObject& n : nachrichten) {
      QVERIFY(n.value("tls").toBool());
      QCOMPARE(n.value("login").toString(), QStringLiteral("poseidon"));
      QCOMPARE(n.value("subject").toString(), QStringLiteral("Meldungen / Entries / Inscriptions"));
      const QJsonArray anlagen = n.value("attachments").toArray();
      QCOMPARE(anlagen.size(), 1);
      QCOMPARE(anlagen[0].toObject().value("filename").toString(), zipname + ".Zip");
      // The attachment must equal the archive in the Export folder byte for byte.
      QCOMPARE(LeseBytes(anlagen[0].toObject().value("file").toString()),
               LeseBytes(ordner + "/Export/" + zipname + ".Zip"));
    }

    // what the organiser unpacks
    const QString zip = nachrichten[0].value("attachments").toArray()[0].toObject().value("file").toString();
    QCOMPARE(Starte(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip}), 0);
    QCOMPARE(ArchivEintraege(zip), (QStringList{"Defl:N " + zipname + ".DSV", "Defl:N Meldebogen_-_SVPoseidon.rtf",
                                                "Defl:N Liste_der_Meldungen_-_SVPoseidon(001).rtf"}));
    const QStringList dsv = Zeilen(Entpackt(zip, zipname + ".DSV"));
    EnthaeltFolge(
        dsv,
        {"VEREINSMELDELISTE:", "FORMAT: 5;", "VERANSTALTUNG: 35. Internationales Frühjahrsschwimmfest; Köln;",
         "ABSCHNITT:  1; 17.04.2027; 00:00;", "ABSCHNITT:  2; 17.04.2027; 00:00;", "ABSCHNITT:  3; 18.04.2027; 00:00;",
         "ABSCHNITT:  4; 18.04.2027; 00:00;", "WETTKAMPF:    1; 1;     200 L W; (* 200 m Lagen, weiblich *)"});
    // every event but the invitation-only 17, in their order
    EnthaeltFolge(dsv, {"WETTKAMPF:   16; 2;     100 L X; (* 100 m Lagen, mixed *)",
                        "WETTKAMPF:   18; 2;  4 x 50 L X; (* 4 x 50 m Lagen, mixed *)"});
    // The numbers run to 35 and 17 is left out, which leaves 34. The pattern is tied to the start
    // of the line, so the word elsewhere does not count.
    QCOMPARE(dsv.filter(QRegularExpression(QStringLiteral("^WETTKAMPF: "))).size(), 34);
    // One run from the last event to the end, so nothing may stand between these lines. Swimmers
    // come by name and not as entered, and the youth relay precedes the open class although it was
    // entered second. The empty last item is what follows the final CR LF.
    EnthaeltFolge(
        dsv, {"WETTKAMPF:   35; 4; 4 x 100 L M; (* 4 x 100 m Lagen, männlich *)",
              "VEREIN: SV Poseidon; VNKENNZAHL: 4711; LSV: 17; NATION: GER;",
              "ANSPRECHPARTNER: Eva Meier; Hafenweg 3; 50667; Köln; Germany; +49 221 1234567;???; eva@poseidon.de;",
              "KARIMELDUNG: Krüger, Eva                   ; 2; ABSCHNITTE: 1; 3;",
              "KARIMELDUNG: Adler, Jan                    ; 1; ABSCHNITTE: 2;",
              "PNMELDUNG: Berg, van#Lena                          ;         000000; W; 2009; ;",
              "STARTS:  12;  0:32,01;  19;  5:20,00;",
              "PNMELDUNG: Meier, Anna                             ;         000000; W; 2010; ;",
              "STARTS:   1;  2:34,56;   5;  0:35,12;",
              "PNMELDUNG: Schulz, Tim                             ;         000000; M; 2012; ;",
              "STARTS:   4;  1:08,50;  11;  1:23,45;", "STMELDUNG: 1; Jugend 2011 - 2014;",
              "STARTS:   9;  2:10,50;  35;  4:50,00;", "STMELDUNG: 1; Offene Klasse;", "STARTS:   8;  2:00,00;",
              "DATEIENDE", ""});

    // the two documents open in LibreOffice
    const QString entpackt = m_Dir.filePath(QStringLiteral("entpackt"));
    QCOMPARE(Starte(QStringLiteral("unzip"), {QStringLiteral("-q"), zip, QStringLiteral("-d"), entpackt}), 0);
    const QStringList texte =
        AlsText({entpackt + "/Meldebogen_-_SVPoseidon.rtf", entpackt + "/Liste_der_Meldungen_-_SVPoseidon(001).rtf"});
    // No LibreOffice or a failed conversion gives an empty list and ends the test here, before the
    // texts are indexed.
    QCOMPARE(texte.size(), 2);
    // The form in the archive names the .DSV file, while the printed one above names the .Zip.
    for (const char* text :
         {"Meldebogen", "SV Rheinperle Köln 1921 e.V.", "SV Poseidon", "270418-Koeln-Me-SVPoseidon.DSV", "76.50 Euro"})
      QVERIFY2(texte[0].contains(QString::fromUtf8(text)), text);
    for (const char* text : {"Meldeliste", "Krüger, Eva", "Berg, Lena, van", "0:32,01", "Offene Klasse", "2:00,00"})
      QVERIFY2(texte[1].contains(QString::fromUtf8(text)), text);

    // a second competition whose times carry hours, on a machine without a printer
    drucker.Stoppe();
    // The second part reads the last message, so those of the first competition are cleared.
    m_Hinweise.Leeren();
    const QString zweiter = Demo("mit-stunden", true);
    {
      Programmfenster p(zweiter);
      Anfang(p);
      if (QTest::currentTestFailed()) return;
      Melde(Kind<TBildknopf>(p.Haupt, "PanelMeldungen"), [this](TMeldeDialog& d) {
        // Seven digits now, the first being the hour: 1020345 is 1:02:03,45, and 0021234 needs its
        // leading zero to become 0:02:12,34. Event 34 is entered before 29 on purpose for the
        // order checked below.
        NeuerSchwimmer(d, m_Hinweise,
                       {"Yilmaz", "", "Deniz", "2008", " männlich", {{"34", "1020345"}, {"29", "0021234"}}});
      });
      if (QTest::currentTestFailed()) return;
      QStringList angaben;
      Uebertrage(p, angaben, [this](TVersandadresse& d) {
        // Sending later ends in a notice with only OK to answer; its text is compared after the
        // dialog.
        m_Hinweise.Antworten({ErgebnisOK});
        QTest::mouseClick(Kind<QPushButton>(d, "eMailSpaeter"), Qt::LeftButton);
      });
      if (QTest::currentTestFailed()) return;
      QCOMPARE(angaben[2], QStringLiteral("2 Einzelmeldungen"));
      QCOMPARE(m_Hinweise.Verlauf().last().text,
               "Die Meldungen wurden nicht versandt. Das Archiv bleibt hier:\n" + zweiter +
                   "/Export/270418-Koeln-Me-SVPoseidon.Zip\nSenden Sie es später per eMail an den Veranstalter.");
    }
    const QString export2 = zweiter + "/Export";
    // Without a printer the form and the list appear as PDF files beside the archive. The archive
    // has the same name as before, since day, place and club are the same.
    QCOMPARE(Ordnerinhalt(export2), (QStringList{zipname + ".Zip", "Meldebogen  (1_1).pdf", "Meldeliste  (1_1).pdf"}));
    QCOMPARE(Starte(QStringLiteral("unzip"), {QStringLiteral("-tq"), export2 + "/" + zipname + ".Zip"}), 0);
    // The starts are put in order of their event numbers, 29 before 34. The entry file writes the
    // hour with an h, 1h02:03,45, where the printed list below has 1:02:03,45.
    EnthaeltFolge(Zeilen(Entpackt(export2 + "/" + zipname + ".Zip", zipname + ".DSV")),
                  {"PNMELDUNG: Yilmaz, Deniz                           ;         000000; M; 2008; ;",
                   "STARTS:  29;  0h02:12,34;  34;  1h02:03,45;", "DATEIENDE", ""});
    const QString bogen = PdfText(export2 + "/Meldebogen  (1_1).pdf");
    QVERIFY2(bogen.contains(QStringLiteral("Meldebogen")) && bogen.contains(QStringLiteral("2 Einzelmeldungen")),
             qPrintable(bogen));
    const QString liste = PdfText(export2 + "/Meldeliste  (1_1).pdf");
    for (const char* text : {"Meldeliste", "Yilmaz, Deniz", "(2008)", "1:02:03,45", "0:02:12,34"})
      QVERIFY2(liste.contains(QString::fromUtf8(text)), text);
    QCOMPARE(post.Nachrichten().size(), 2);  // later: nothing sent
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestEndeZuEnde)
#include "test_ende_zu_ende.moc"
