#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "Dialogwaechter.h"
#include "Oberflaechentest.h"
#include <QTextEdit>
#include <QTimer>

#include "fenster/common/Blinklabel.h"
#include "fenster/common/Hilfe.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Skalierung.h"
#include "kern/data/Saetze.h"
#include "druck/DruckMeldebogen.h"
#include "druck/Druckauftrag.h"
#include "kern/export/Erstellungslauf.h"
#include "fenster/export/TBerichtDialog.h"
#include "fenster/export/TTransferDialog.h"
#include "kern/export/Uebersicht.h"
#include "kern/output/Exportname.h"
#include "Testhilfen.h"
#include "Testwettkampf.h"
#include "Wettkampfbeschreibung.h"

namespace {
const QString Name = QStringLiteral("070513-Koeln-Me-SVBlau-WeissMusterstadt");
}

class TestTransferDialog : public Oberflaechentest {
  Q_OBJECT
  QTemporaryDir* m_Dir = nullptr;
  Wettkampfordner m_Wettkampf;
  TTransferDialog* m_Dlg = nullptr;
  QList<Versandauftrag> m_Versand;
  QString Ordner() const { return m_Dir->path() + "/wk"; }
  QString Export() const { return Ordner() + "/Export"; }

  void AlleAnkreuzen(bool an = true) {
    for (int k = 0; k < 5; ++k) Kind<QCheckBox>(*m_Dlg, "CheckVersicherung", k)->setChecked(an);
  }
  QStringList Zusammenfassung() const { return Kind<QTextEdit>(*m_Dlg, "MemoAngaben")->toPlainText().split('\n'); }
  // The generated competition's first official loses his group: a warning of the check.
  void OhneGruppe() {
    QByteArray kari = LeseBytes(m_Wettkampf.Pfade().Kari);
    kari[TKampfrichter::Groesse + TKampfrichter::NamensLaenge + 1] = 0;
    SchreibeBytes(m_Wettkampf.Pfade().Kari, kari);
  }

 private slots:
  void init() {
    m_Hinweise.Leeren();
    m_Versand.clear();
    m_Dir = new QTemporaryDir;
    ErstelleTestwettkampf(Ordner(), Testwettkampf{});
    m_Wettkampf.Oeffne(Ordner());
    Programm::Sprache = 'D';
    m_Dlg = new TTransferDialog(m_Wettkampf);
    m_Dlg->ZeigeVersand = [this](const Versandauftrag& v) { m_Versand << v; };
    m_Dlg->show();
  }
  void cleanup() {
    delete m_Dlg;
    delete m_Dir;
  }

  // Activation loads the remarks, counts the entries and sets the printer box.
  void Aktivierung() {
    QCOMPARE(Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->toPlainText(), QStringLiteral("Wir kommen mit dem Bus."));
    const QStringList z = Zusammenfassung();
    QCOMPARE(z.size(), 6);
    QCOMPARE(z[0], QStringLiteral("Die Meldedatei wird erstellt für"));
    QCOMPARE(z[2], QStringLiteral("6 Einzelmeldungen"));
    // flat fee 10.00; swimmers in events 2+3, 3+4, 4+5 and the team in 2+3 at 4.50, 2.50, 3.50, 4.50
    QCOMPARE(z[5], QStringLiteral("Meldegeld:        38,00 Euro"));
    QVERIFY(!Kind<QLabel>(*m_Dlg, "Druckername")->text().isEmpty());
    QCOMPARE(Kind<QSpinBox>(*m_Dlg, "Kopien")->minimum(), 1);
    QCOMPARE(Kind<QSpinBox>(*m_Dlg, "Kopien")->maximum(), 999);
    QCOMPARE(Kind<QSpinBox>(*m_Dlg, "Kopien")->value(), 1);
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
  }

  // OK only with all five boxes ticked; the labels of boxes not ticked blink.
  void Versicherungen() {
    QVERIFY(!Kind<QPushButton>(*m_Dlg, "SchalterOK")->isEnabled());
    for (int i = 0; i < 7; ++i) QVERIFY(Kind<Blinklabel>(*m_Dlg, "Versicherung", i)->Blinkt());
    for (int k = 0; k < 4; ++k) Kind<QCheckBox>(*m_Dlg, "CheckVersicherung", k)->setChecked(true);
    QVERIFY(!Kind<QPushButton>(*m_Dlg, "SchalterOK")->isEnabled());
    QVERIFY(Kind<Blinklabel>(*m_Dlg, "Versicherung", 1)->Blinkt());  // the heading waits for box 4
    QVERIFY(!Kind<Blinklabel>(*m_Dlg, "Versicherung", 0)->Blinkt());
    QVERIFY(Kind<Blinklabel>(*m_Dlg, "Versicherung", 6)->Blinkt());
    Kind<QCheckBox>(*m_Dlg, "CheckVersicherung", 4)->setChecked(true);
    QVERIFY(Kind<QPushButton>(*m_Dlg, "SchalterOK")->isEnabled());
    for (int i = 0; i < 7; ++i) {
      QVERIFY(!Kind<Blinklabel>(*m_Dlg, "Versicherung", i)->Blinkt());
      QVERIFY(Kind<Blinklabel>(*m_Dlg, "Versicherung", i)->TextSichtbar());
    }
    Kind<QCheckBox>(*m_Dlg, "CheckVersicherung", 0)->setChecked(false);
    QVERIFY(!Kind<QPushButton>(*m_Dlg, "SchalterOK")->isEnabled());
    QVERIFY(!Kind<Blinklabel>(*m_Dlg, "Versicherung", 1)->Blinkt());
    Kind<QCheckBox>(*m_Dlg, "CheckVersicherung", 0)->setChecked(true);
    Kind<QCheckBox>(*m_Dlg, "CheckVersicherung", 2)->setChecked(false);
    QVERIFY(!Kind<QPushButton>(*m_Dlg, "SchalterOK")->isEnabled());
    QVERIFY(Kind<Blinklabel>(*m_Dlg, "Versicherung", 2)->Blinkt());
  }

  // Pasted text obeys the limits: 7 lines of at most 90 characters.
  void Bemerkungsgrenzen_data() {
    QTest::addColumn<QString>("eingefuegt");
    QTest::addColumn<QString>("bleibt");
    QTest::addColumn<bool>("gesagt");  // the cut lines are told
    QStringList zwoelf;
    for (int i = 1; i <= 12; ++i) zwoelf << QStringLiteral("Zeile %1").arg(i);
    QTest::newRow("12 lines") << zwoelf.join('\n') << zwoelf.mid(0, 7).join('\n') << true;
    QTest::newRow("7 lines") << zwoelf.mid(0, 7).join('\n') << zwoelf.mid(0, 7).join('\n') << false;
    QTest::newRow("120 characters") << QString(120, 'x') << QString(90, 'x') << false;
    QTest::newRow("CR LF and a sign 1252 lacks")
        << QStringLiteral("a\r\nb\u20ACc\u2603") << QStringLiteral("a\nb\u20ACc") << false;
    QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a b") << false;
  }
  void Bemerkungsgrenzen() {
    QFETCH(QString, eingefuegt);
    QFETCH(QString, bleibt);
    QFETCH(bool, gesagt);
    Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->clear();
    if (gesagt) m_Hinweise.Antworten({ErgebnisOK});
    QApplication::clipboard()->setText(eingefuegt);
    Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->paste();
    QCOMPARE(Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->toPlainText(), bleibt);
    QCOMPARE(m_Hinweise.Verlauf().size(), gesagt ? 1 : 0);
  }

  // By keyboard: Return on the seventh line is refused and told, Tab leaves the memo
  // for the declarations without a tab in the text.
  void BemerkungenMitDerTastatur() {
    QStringList sieben;
    for (int i = 1; i <= 7; ++i) sieben << QStringLiteral("Zeile %1").arg(i);
    Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->setPlainText(sieben.join('\n'));
    Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->setFocus();
    Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->moveCursor(QTextCursor::End);
    m_Hinweise.Antworten({ErgebnisOK});
    QTest::keyClick(Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen"), Qt::Key_Return);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY(m_Hinweise.Verlauf().first().text.contains(QStringLiteral("7 Zeilen")));
    QCOMPARE(Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->toPlainText(), sieben.join('\n'));
    QTest::keyClick(Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen"), Qt::Key_Tab);
    QVERIFY(!Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->toPlainText().contains('\t'));
    QVERIFY(!Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->hasFocus());
  }

  // Cancel saves nothing and makes nothing.
  void AbbruchLaesstAllesStehen() {
    const QByteArray vorher = LeseBytes(m_Wettkampf.Pfade().Bemerk);
    Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->setPlainText(QStringLiteral("neu getippt"));
    AlleAnkreuzen();
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterAbbruch"), Qt::LeftButton);
    QCOMPARE(m_Dlg->result(), int(QDialog::Rejected));
    QCOMPARE(LeseBytes(m_Wettkampf.Pfade().Bemerk), vorher);
    QVERIFY(!QFileInfo::exists(Export()));
    QVERIFY(m_Versand.isEmpty());
  }

  // OK runs the creation, saves the remarks, hands the archive to shipping and closes.
  void OkErstelltArchiv() {
    Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->setPlainText(QStringLiteral("Bemerkung eins\nzwei"));
    AlleAnkreuzen();
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterOK"), Qt::LeftButton);
    QCOMPARE(m_Dlg->result(), 1);
    QVERIFY(m_Dlg->isEnabled());
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    // no printer here: the form and the list are PDF files beside the archive
    QCOMPARE(Ordnerinhalt(Export()), (QStringList{Name + ".Zip", "Meldebogen  (1_1).pdf", "Meldeliste  (1_1).pdf"}));
    QCOMPARE(Starte("unzip", {"-tq", Export() + "/" + Name + ".Zip"}), 0);
    QCOMPARE(LeseBytes(m_Wettkampf.Pfade().Bemerk), QByteArray("Bemerkung eins\r\nzwei\r\n"));
    QCOMPARE(m_Versand.size(), 1);
    QCOMPARE(m_Versand[0].Archiv, Export() + "/" + Name + ".Zip");
    QCOMPARE(m_Versand[0].Empfaenger, QStringLiteral("meldung@veranstalter.example"));
    QCOMPARE(m_Versand[0].Hinweis, QStringLiteral("Bitte kontrollieren Sie den Ausdruck !"));
  }

  // The demo competition with entries: OK leaves the one archive with the entry
  // file, the entry form and the list page under their final names.
  void DemoWettkampf() {
    m_Dlg->hide();
    const QString demo = m_Dir->path() + "/demo";
    ErstelleWettkampf(LeseBeschreibung(qEnvironmentVariable("QEL_QUELLE") + "/demo/demo-mit-meldungen.json"), demo);
    QFile bemerk(demo + "/Bemerk.Dat");  // made by the main screen at start-up
    QVERIFY(bemerk.open(QIODevice::WriteOnly));
    bemerk.close();
    m_Wettkampf.Oeffne(demo);
    m_Dlg->show();
    // counted and added up by hand from the demo: flat fee 15.00, starts 165.50 and 27.00
    QCOMPARE(Zusammenfassung()[2], QStringLiteral("29 Einzelmeldungen"));
    QCOMPARE(Zusammenfassung()[3], QStringLiteral("3 Staffelmeldungen"));
    QCOMPARE(Zusammenfassung()[5], QStringLiteral("Meldegeld:       207,50 Euro"));
    AlleAnkreuzen();
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterOK"), Qt::LeftButton);
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    const QString zip = demo + "/Export/270418-Koeln-Me-SGNeptunDuesseldorf.Zip";
    QCOMPARE(Ordnerinhalt(demo + "/Export"),
             (QStringList{QFileInfo(zip).fileName(), "Meldebogen  (1_1).pdf", "Meldeliste  (1_1).pdf"}));
    QCOMPARE(Starte("unzip", {"-tq", zip}), 0);
    QCOMPARE(ArchivEintraege(zip), (QStringList{"Defl:N 270418-Koeln-Me-SGNeptunDuesseldorf.DSV",
                                                "Defl:N Meldebogen_-_SGNeptunDuesseldorf.rtf",
                                                "Defl:N Liste_der_Meldungen_-_SGNeptunDuesseldorf(001).rtf"}));
    QCOMPARE(m_Versand.size(), 1);
  }

  // The preview shows the form and the list page of the data as they stand, and
  // makes nothing in the folder.
  void Vorschau() {
    QCOMPARE(Kind<QPushButton>(*m_Dlg, "SchalterVorschau")->text(), QStringLiteral("Vorschau"));
    QCOMPARE(Kind<QPushButton>(*m_Dlg, "SchalterVorschau")->parentWidget(), Kind<QGroupBox>(*m_Dlg, "GruppeDrucker"));
    int seiten = -1;
    QString titel;
    QTimer warten;  // until the preview stands as the modal window
    connect(&warten, &QTimer::timeout, [&] {
      auto* vorschau = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (!vorschau || !vorschau->isVisible()) return;
      warten.stop();
      titel = vorschau->windowTitle();
      seiten = vorschau->findChild<QPrintPreviewWidget*>()->pageCount();
      vorschau->reject();
    });
    warten.start(10);
    // by keyboard, with all boxes ticked: Return on the focused button opens the preview, not the run
    AlleAnkreuzen();
    Kind<QPushButton>(*m_Dlg, "SchalterVorschau")->setFocus();
    QTest::keyClick(Kind<QPushButton>(*m_Dlg, "SchalterVorschau"), Qt::Key_Return);
    QCOMPARE(seiten, 2);
    QCOMPARE(titel, QStringLiteral("Vorschau"));
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    QVERIFY(!QFileInfo::exists(Export()));
  }

  // A printout that cannot be made is reported by name; the archive is made and
  // shipping opens all the same.
  void Druckfehler() {
    QVERIFY(QDir().mkpath(PdfDatei(Export(), MeldebogenTitel(1, 1))));
    AlleAnkreuzen();
    m_Hinweise.Antworten({ErgebnisOK});  // the printout
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterOK"), Qt::LeftButton);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf()[0].art, Hinweisart::Fehler);
    QVERIFY(m_Hinweise.Verlauf()[0].text.contains(PdfDatei(Export(), MeldebogenTitel(1, 1))));
    QCOMPARE(m_Versand.size(), 1);
    QCOMPARE(Starte("unzip", {"-tq", Export() + "/" + Name + ".Zip"}), 0);
    QVERIFY(!QFileInfo::exists(PdfDatei(Export(), QStringLiteral("Meldeliste  (1/1)"))));
  }

  // A failing archive: the user is told which one and why, the documents stay,
  // no shipping opens, and the dialog stays open and usable with the remarks.
  void ArchivFehler() {
    const QByteArray vorher = LeseBytes(m_Wettkampf.Pfade().Bemerk);
    m_Dlg->DruckeMeldeliste = [this](const Exportdaten&, int, int) {
      QDir().mkpath(Export() + "/" + Name + ".Zip/besetzt");
    };
    Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->setPlainText(QStringLiteral("nicht verlieren"));
    AlleAnkreuzen();
    m_Hinweise.Antworten({ErgebnisOK});
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterOK"), Qt::LeftButton);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    const HinweisNaht::Meldung& m = m_Hinweise.Verlauf()[0];
    QCOMPARE(m.art, Hinweisart::Fehler);
    QVERIFY(m.text.contains(Name + ".Zip"));
    QVERIFY(m.text.contains("Ordner Export"));
    QVERIFY(m_Versand.isEmpty());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(m_Dlg->isEnabled());
    QVERIFY(m_Dlg->isVisible());
    QCOMPARE(Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->toPlainText(), QStringLiteral("nicht verlieren"));
    QCOMPARE(LeseBytes(m_Wettkampf.Pfade().Bemerk), vorher);
    QVERIFY(Ordnerinhalt(Export()).contains(Name + ".DSV"));
    QVERIFY(Ordnerinhalt(Export()).contains(MeldebogenName("SVBlau-WeissMusterstadt")));
  }

  // A missing Bemerk.Dat at activation is no remarks yet: nothing to report, the
  // dialog is usable and the run creates the file again.
  void BemerkungenFehlen() {
    m_Dlg->hide();
    QFile::remove(m_Wettkampf.Pfade().Bemerk);
    m_Dlg->show();
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    QVERIFY(Kind<QPlainTextEdit>(*m_Dlg, "MemoBemerkungen")->toPlainText().isEmpty());
    QCOMPARE(Zusammenfassung()[2], QStringLiteral("6 Einzelmeldungen"));
    AlleAnkreuzen();
    QVERIFY(Kind<QPushButton>(*m_Dlg, "SchalterOK")->isEnabled());
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterOK"), Qt::LeftButton);
    QCOMPARE(m_Dlg->result(), 1);
    QVERIFY(QFileInfo::exists(m_Wettkampf.Pfade().Bemerk));
  }

  // The check before the declarations: an error keeps OK disabled and says why.
  void PruefungsfehlerSperrtOk() {
    m_Dlg->hide();
    SchreibeBytes(m_Wettkampf.Pfade().Verein, LeseBytes(m_Wettkampf.Pfade().Verein).left(TVerein::Groesse));
    m_Dlg->show();
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    QVERIFY2(Kind<QLabel>(*m_Dlg, "LabelPruefung")
                 ->text()
                 .startsWith("Prüfung: 1 Fehler, 0 Hinweise – bitte vor dem Senden beheben"),
             qPrintable(Kind<QLabel>(*m_Dlg, "LabelPruefung")->text()));
    AlleAnkreuzen();
    QVERIFY(!Kind<QPushButton>(*m_Dlg, "SchalterOK")->isEnabled());
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterOK"), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(Export()));
  }

  // The warnings once more before the run: No makes nothing and keeps the dialog.
  void HinweiseVorDemLauf() {
    QCOMPARE(Kind<QLabel>(*m_Dlg, "LabelPruefung")->text(), QStringLiteral("Prüfung: 0 Fehler, 0 Hinweise"));
    m_Dlg->hide();
    OhneGruppe();
    m_Dlg->show();
    QCOMPARE(Kind<QLabel>(*m_Dlg, "LabelPruefung")->text(), QStringLiteral("Prüfung: 0 Fehler, 1 Hinweis"));
    QVERIFY(Kind<QPushButton>(*m_Dlg, "SchalterBefunde")->isEnabled());
    AlleAnkreuzen();
    m_Hinweise.Antworten({ErgebnisNein});
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterOK"), Qt::LeftButton);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    const HinweisNaht::Meldung& frage = m_Hinweise.Verlauf()[0];
    QCOMPARE(frage.art, Hinweisart::Warnung);
    // the question above the findings, which may scroll
    QVERIFY(
        frage.text.startsWith("Prüfung: 0 Fehler, 1 Hinweis\n\nSollen die Meldungen trotzdem erstellt werden ?\n\n"
                              "Hinweis: Kampfrichter 1: Der Kampfrichter hat keine Gruppe."));
    QVERIFY(!QFileInfo::exists(Export()));
    QVERIFY(m_Dlg->isVisible());
    QVERIFY(m_Versand.isEmpty());
  }

  // The set-up's print dialog offers no file: the run names its PDF files itself.
  void DruckdialogOhneDatei() {
    m_Dlg->DruckerDa = [] { return true; };
    bool datei = true;
    Dialogwaechter<QPrintDialog> wahl([&datei](QPrintDialog& d) {
      datei = d.testOption(QAbstractPrintDialog::PrintToFile);
      d.reject();
    });
    QTest::mouseClick(Kind<QLabel>(*m_Dlg, "ImageSetup"), Qt::LeftButton);
    QVERIFY(wahl.gesehen);
    QVERIFY(!datei);
  }

  // Without a printer the set-up says so and where the PDF files go, and opens no print dialog.
  void OhneDrucker() {
    m_Dlg->DruckerDa = [] { return false; };
    Dialogwaechter<QPrintDialog> wahl([](QPrintDialog& d) { d.reject(); });
    m_Hinweise.Antworten({ErgebnisOK});
    QTest::mouseClick(m_Dlg->findChild<QLabel*>("ImageSetup"), Qt::LeftButton);
    QVERIFY(!wahl.gesehen);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf()[0].text,
             "Es ist kein Drucker eingerichtet.\n\nMeldebogen und Meldeliste werden als "
             "PDF-Dateien in den Ordner Export geschrieben:\n" +
                 m_Wettkampf.Pfade().Export);
    QCOMPARE(m_Hinweise.Verlauf()[0].art, Hinweisart::Information);
  }

  // Every declaration is shown whole in each language: a line too wide for its label
  // (the French last one) is drawn smaller.
  void VersicherungenGanz_data() {
    QTest::addColumn<char>("sprache");
    QTest::newRow("D") << 'D';
    QTest::newRow("E") << 'E';
    QTest::newRow("F") << 'F';
  }
  void VersicherungenGanz() {
    QFETCH(char, sprache);
    Programm::Sprache = sprache;
    m_Dlg->SetzeSprache();
    for (int i = 0; i < 7; ++i) {
      auto* l = m_Dlg->findChild<Blinklabel*>(QStringLiteral("Versicherung%1").arg(i));
      QVERIFY(l);
      const qreal breite = QFontMetricsF(l->Anzeigeschrift()).horizontalAdvance(l->text());
      QVERIFY2(breite <= l->contentsRect().width(),
               qPrintable(QStringLiteral("%1: %2 > %3").arg(l->text()).arg(breite).arg(l->contentsRect().width())));
      QVERIFY(l->Anzeigeschrift().pointSizeF() >= l->font().pointSizeF() * 0.8);  // still readable beside the others
    }
    auto* letzte = m_Dlg->findChild<Blinklabel*>(QStringLiteral("Versicherung6"));
    if (sprache == 'F')
      QVERIFY(QFontMetricsF(letzte->font()).horizontalAdvance(letzte->text()) > letzte->contentsRect().width());
  }

  // The findings and the overview print or save as PDF; pdftotext reads them back.
  void BerichtAlsPdf() {
    const QString titel = QStringLiteral("Meldungen nach Wettkämpfen");
    TBerichtDialog bericht(
        titel, UebersichtAlsHtml(ErstelleUebersicht(Wettkampfmodell::Lies(m_Wettkampf.Ordner()), 'D'), titel, 'D'), 'D',
        m_Dlg);
    const QString pdf = m_Dir->filePath("uebersicht.pdf");
    QVERIFY(bericht.SpeichereAlsPdf(pdf));
    QByteArray text;
    QCOMPARE(Starte("pdftotext", {pdf, "-"}, &text), 0);
    QVERIFY2(text.contains("Meldungen je Abschnitt"), text.constData());
    QVERIFY(text.contains("Muster1, Max (1991)"));
    QVERIFY(!bericht.SpeichereAlsPdf(m_Dir->filePath("fehlt/uebersicht.pdf")));
  }

  // A failed activation tells each of its errors and does not show the dialog,
  // which would count nothing.
  void FehlgeschlageneAktivierung_data() {
    QTest::addColumn<bool>("bemerkungenKaputt");
    QTest::addColumn<int>("meldungen");
    QTest::newRow("event beyond the fees") << false << 1;
    QTest::newRow("and the remarks unreadable") << true << 2;
  }
  void FehlgeschlageneAktivierung() {
    QFETCH(bool, bemerkungenKaputt);
    QFETCH(int, meldungen);
    m_Dlg->hide();
    m_Hinweise.Leeren();
    for (int i = 0; i < 2 * meldungen; ++i) m_Hinweise.Antworten({ErgebnisOK});  // at exec() and at show()
    QFile gebuehren(m_Wettkampf.Pfade().Meldegeld);  // only the flat fee: every entry's event lies beyond it
    QVERIFY(gebuehren.resize(TMeldegeld::Groesse));
    if (bemerkungenKaputt) {
      QVERIFY(QFile::remove(m_Wettkampf.Pfade().Bemerk));
      QVERIFY(QDir().mkdir(m_Wettkampf.Pfade().Bemerk));
    }
    bool gezeigt = false;
    QTimer wache;
    connect(&wache, &QTimer::timeout, this, [&] {
      if (m_Dlg->isVisible()) gezeigt = true;
      m_Dlg->reject();
    });
    wache.start(0);
    QCOMPARE(m_Dlg->exec(), int(QDialog::Rejected));
    QVERIFY(!gezeigt);
    m_Dlg->show();
    QVERIFY(!m_Dlg->isVisible());
    QCOMPARE(m_Hinweise.Verlauf().size(), 2 * meldungen);
    for (const HinweisNaht::Meldung& m : m_Hinweise.Verlauf()) QCOMPARE(m.art, Hinweisart::Fehler);
    if (bemerkungenKaputt) QVERIFY(m_Hinweise.Verlauf()[0].text.contains("Bemerk.Dat"));
    QVERIFY(!m_Hinweise.Verlauf()[meldungen - 1].text.contains("Bemerk.Dat"));
  }

  // Labels follow the language; a second showing starts with no box ticked.
  void SpracheUndNeueAnzeige() {
    AlleAnkreuzen();
    Programm::Sprache = 'F';
    m_Dlg->SetzeSprache();
    m_Dlg->hide();
    m_Dlg->show();
    QCOMPARE(Kind<QPushButton>(*m_Dlg, "SchalterAbbruch")->text(), QStringLiteral("Annuler"));
    QCOMPARE(Kind<Blinklabel>(*m_Dlg, "Versicherung", 2)->text(),
             QStringLiteral("Les participants et équipes inscrits"));
    QCOMPARE(Zusammenfassung()[2], QStringLiteral("6 inscriptions particulaires"));
    QVERIFY(!Kind<QPushButton>(*m_Dlg, "SchalterOK")->isEnabled());
    Programm::Sprache = 'E';
    m_Dlg->SetzeSprache();
    m_Dlg->FormActivate();
    QCOMPARE(Zusammenfassung()[5], QStringLiteral("Entering-Fee:        38.00 Euro"));
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterHilfe"), Qt::LeftButton);
    QCOMPARE(m_Hilfe.LetztesThema(), QStringLiteral("Transfer_Dialog"));
  }

  // Scaled once from the design geometry, truncated.
  void Skalierung() {
    Programm::SkalierZaehler = 5;
    Programm::SkalierNenner = 4;
    m_Dlg->Scalieren();
    m_Dlg->Scalieren();
    Programm::SkalierZaehler = Programm::SkalierNenner = 1;
    QCOMPARE(Kind<QGroupBox>(*m_Dlg, "GruppeOK")->geometry(), QRect(145, 450, 351, 76));
    QCOMPARE(Kind<QCheckBox>(*m_Dlg, "CheckVersicherung", 1)->geometry(), QRect(10, 176, 18, 18));
    QCOMPARE(m_Dlg->size(), QSize(641, 537));
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestTransferDialog)
#include "test_transferdialog.moc"
