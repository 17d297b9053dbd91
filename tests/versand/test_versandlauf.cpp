// One e-mail of the shipping, against a real SMTP server on this machine.
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "versand/Testserver.h"
#include "versand/Dumpsperre.h"
#include "versand/Geheimnis.h"
#include "versand/Statuslog.h"
#include "versand/Versandabbruch.h"
#include "versand/Versandlauf.h"

namespace {
const QString Passwort = QStringLiteral("Geheim#7xq!");
const QString Login = QStringLiteral("sv-blau");
}  // namespace

// The sending tests start a Testserver of their own, fill a Versandangaben with Angaben and run
// SendeEmail against it. They then compare what the Statuslog shows, what the server received and,
// in some tests, what the protocol file holds. Certificates and archive are made once and shared,
// so a test must not change them; the protocol is removed before each test.
class TestVersandlauf : public QObject {
  Q_OBJECT
  QTemporaryDir m_Dir;
  // The sender trusts m_Gut alone. m_Fremd is only ever shown by a server, to provoke the refusal.
  Testzertifikat m_Gut, m_Fremd;
  // The archive's bytes stay in memory too, to compare with the attachment as the server stored
  // it.
  QByteArray m_Archiv;

  QString ArchivPfad() const { return m_Dir.filePath("240601-Koeln-Me-SVBlau.Zip"); }
  QString Protokoll() const { return m_Dir.filePath("MAILER.LOG"); }

  // The server must already be running, since its address goes into Host. The number in sicherheit
  // has to match the word given to Mit: 0 for "starttls", 1 for "tls", 2 for "none". A test that
  // wants a fault changes the returned value before sending.
  Versandangaben Angaben(const Testserver& s, int sicherheit = 2) const {
    Versandangaben a;
    a.Host = s.Adresse();
    a.Sicherheit = sicherheit;
    a.Login = Login;
    a.Passwort = Geheimnis(Passwort.toUtf8());
    a.Absendername = QStringLiteral("Müller, Hans");
    a.Absenderadresse = QStringLiteral("hans@sv-blau.example");
    a.Betreff = Betreffzeile;
    a.Text = Mailvorlage();
    // Puts name and club under the letter; Zustellung expects them as the last two lines of the
    // body.
    SetzeUnterschrift(a.Text, QStringLiteral("Hans Müller"), QStringLiteral("SV Blau-Weiß"));
    a.Anlage = ArchivPfad();
    a.Protokoll = Protokoll();
    a.Zertifikate = m_Gut.Zertifikat;
    // Kept short because the row with the silent server waits until this time is over.
    a.Wartezeit = 3;
    return a;
  }
  // Options of a server that accepts the login of Angaben. They are returned by value, so a test
  // can alter them before it builds the server.
  static Testserver::Optionen Mit(const QString& sicherheit, const Testzertifikat& z) {
    Testserver::Optionen o = Testserver::MitLogin(Login, Passwort);
    o.Sicherheit = sicherheit;
    o.Zertifikat = z.Zertifikat;
    o.Schluessel = z.Schluessel;
    return o;
  }
  // The lines after the "eMail to:" header and its rule.
  static QStringList Schritte(const Statuslog& log) {
    const QStringList z = log.Zeilen();
    // Finds the first rule, so this suits a log of one mail. Without a rule the whole log comes
    // back, and a failed comparison then shows all of it.
    const qsizetype regel = z.indexOf(QString(60, u'='));
    return regel < 0 ? z : z.mid(regel + 1);
  }

 private slots:
  // Qt Test runs this once before the tests and skips them if a check in here fails.
  void initTestCase() {
    m_Gut = Testzertifikat::Erzeuge(m_Dir.path(), "gut");
    m_Fremd = Testzertifikat::Erzeuge(m_Dir.path(), "fremd");
    QVERIFY(QFile::exists(m_Gut.Zertifikat) && QFile::exists(m_Fremd.Zertifikat));
    // bytes of every value, so a text-mode or truncating copy shows
    for (int i = 0; i < 70000; ++i) m_Archiv += char((i * 7 + i / 256) & 0xFF);
    // The factor 7 is odd, so 256 bytes in a row take every value once. The second term shifts the
    // pattern from block to block: byte 0 is 0, byte 256 is 1792 + 1, cut to 1. A lost or repeated
    // block of 256 therefore shows as well.
    SchreibeBytes(ArchivPfad(), m_Archiv);
  }
  // Qt Test calls this before each data row too, so the protocol a row reads comes from its own
  // sending.
  void init() { QFile::remove(Protokoll()); }

  // The mail arrives as sent, over each kind of connection, logged in.
  void Zustellung_data() {
    QTest::addColumn<QString>("sicherheit");
    // The server takes a word and the sender a number for the same kind of connection; a row must
    // name a matching pair.
    QTest::addColumn<int>("art");
    QTest::newRow("plain") << "none" << 2;
    QTest::newRow("starttls") << "starttls" << 0;
    QTest::newRow("tls") << "tls" << 1;
  }
  void Zustellung() {
    QFETCH(QString, sicherheit);
    QFETCH(int, art);
    Testserver server(Mit(sicherheit, m_Gut));
    QVERIFY(server.Port() > 0);
    Statuslog log;
    // Counts the calls of the callback. The check below sets a lower limit rather than an exact
    // number, so a further call does no harm.
    int zeichnen = 0;
    const bool gesendet =
        SendeEmail(Angaben(server, art), QStringLiteral("meldungen@veranstalter.example"), log, [&] { ++zeichnen; });
    // On failure this prints status lines and protocol together, as the server is gone once the
    // test ends.
    QVERIFY2(gesendet, qPrintable(log.Zeilen().join(" | ") + LeseBytes(Protokoll())));
    QCOMPARE(log.Zeilen(),
             (QStringList{"eMail to:     meldungen@veranstalter.example", QString(60, u'='), "Connecting ...",
                          "Connected.", "Sending NOOP ...", "Authentication successful !", "Sending mail ...",
                          "Email has been sent.", ""}));
    QVERIFY(zeichnen >= 5);

    const QList<QJsonObject> post = server.Nachrichten();
    QCOMPARE(post.size(), 1);
    const QJsonObject m = post[0];
    QCOMPARE(m["mail_from"].toString(), QStringLiteral("hans@sv-blau.example"));
    QCOMPARE(m["rcpt_tos"].toArray().first().toString(), QStringLiteral("meldungen@veranstalter.example"));
    QCOMPARE(m["login"].toString(), Login);
    // Both encrypted kinds must really end in TLS; a silent fall back to plain SMTP would fail
    // here.
    QCOMPARE(m["tls"].toBool(), art != 2);
    // The comma in the name calls for the quotes: without them a mail reader would take it as the
    // end of one address and the start of another.
    QCOMPARE(m["from"].toString(), QStringLiteral("\"Müller, Hans\" <hans@sv-blau.example>"));
    QCOMPARE(m["to"].toString(), QStringLiteral("meldungen@veranstalter.example"));
    QCOMPARE(m["subject"].toString(), QStringLiteral("Meldungen / Entries / Inscriptions"));
    QCOMPARE(m["mime_version"].toString(), QStringLiteral("1.0"));
    QVERIFY(!m["date"].toString().isEmpty());
    // The part after the @ is the domain of the sender's address, not the name of this machine.
    QVERIFY(QRegularExpression("^<.+@sv-blau\\.example>$").match(m["message_id"].toString()).hasMatch());
    // Compared as a whole, so lost umlauts, bare line feeds or a missing empty line show up.
    QCOMPARE(m["body"].toString(), QStringLiteral("\r\nSehr geehrte Schwimmfreunde,\r\n\r\nals Anlage sind unsere "
                                                  "Meldungen beigefügt.\r\nWir bitten um eine Meldebestätigung.\r\n\r\n"
                                                  "Mit freundlichen Grüßen\r\n\r\nHans Müller\r\nSV Blau-Weiß\r\n"));
    const QJsonArray anlagen = m["attachments"].toArray();
    QCOMPARE(anlagen.size(), 1);
    QCOMPARE(anlagen[0]["filename"].toString(), QStringLiteral("240601-Koeln-Me-SVBlau.Zip"));
    QCOMPARE(anlagen[0]["type"].toString(), QStringLiteral("application/zip"));
    // The server's JSON holds the path of a file with the received attachment, not its bytes.
    QVERIFY(LeseBytes(anlagen[0]["file"].toString()) == m_Archiv);

    // the protocol shows the dialogue, never the password or the AUTH exchange
    const QByteArray protokoll = LeseBytes(Protokoll());
    // Shows first that the dialogue was written at all; an empty protocol would pass the search
    // for secrets below without proving anything.
    QVERIFY(protokoll.contains("MAIL FROM:<hans@sv-blau.example>"));
    QVERIFY(protokoll.contains(" ****"));
    for (const QByteArray& geheim :
         {Passwort.toUtf8(), Passwort.toUtf8().toBase64(), ("\0" + Login + "\0" + Passwort).toUtf8().toBase64(),
          (Login + "\0" + Passwort).toUtf8().toBase64()})
      QVERIFY2(!protokoll.contains(geheim), geheim.constData());
  }

  // The receiver goes to the envelope as stored: brackets added where missing,
  // a name kept for the header, nothing cut.
  void Empfaenger_data() {
    // umschlag is the address expected in the SMTP envelope, an the text expected in the To
    // header. They differ when the receiver carries a name.
    QTest::addColumn<QString>("empfaenger");
    QTest::addColumn<QString>("umschlag");
    QTest::addColumn<QString>("an");
    QTest::newRow("bare") << "org@v.example"
                          << "org@v.example"
                          << "org@v.example";
    QTest::newRow("brackets") << "<org@v.example>"
                              << "org@v.example"
                              << "org@v.example";
    QTest::newRow("name") << "Meldestelle <org@v.example>"
                          << "org@v.example"
                          << "Meldestelle <org@v.example>";
    const QString vierzig = QStringLiteral("meldungen.schwimmfest@veranstalter.de.eu");
    QTest::newRow("40 characters") << vierzig << vierzig << vierzig;
    const QString lang = QStringLiteral("anmeldungen.fruehjahrsschwimmfest-2024@schwimmverein-beispiel.example");
    QTest::newRow("70 characters") << lang << lang << lang;
  }
  void Empfaenger() {
    QFETCH(QString, empfaenger);
    QFETCH(QString, umschlag);
    QFETCH(QString, an);
    Testserver server(Mit("none", m_Gut));
    Statuslog log;
    // The callback may be left empty.
    QVERIFY(SendeEmail(Angaben(server), empfaenger, log, {}));
    const QList<QJsonObject> post = server.Nachrichten();
    QCOMPARE(post.size(), 1);
    QCOMPARE(post[0]["rcpt_tos"].toArray(), QJsonArray{umschlag});
    QCOMPARE(post[0]["to"].toString(), an);
    // The log cuts the receiver to 54 characters and keeps its brackets. The longest row is thus
    // shortened in the log, while envelope and To header above must hold it whole.
    QCOMPARE(log.Zeilen().first(), QStringLiteral("eMail to:     ") + empfaenger.left(54));
  }

  // A name from data stays one header: no CR or LF gets through, a quote is escaped.
  void KopfAusDaten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("from");
    // CR and LF together become one space, so the rest of the text stays inside the quoted name.
    QTest::newRow("CR LF") << "Hans\r\nBcc: opfer@example.org"
                           << "\"Hans Bcc: opfer@example.org\" <hans@sv-blau.example>";
    // A name with an umlaut travels as an encoded word, which needs no quotes around the colon and
    // the @.
    QTest::newRow("LF umlaut") << "Jürgen\nBcc: opfer@example.org"
                               << "Jürgen Bcc: opfer@example.org <hans@sv-blau.example>";
    QTest::newRow("quote") << "Hans \"Hannes\" Meier"
                           << "\"Hans \\\"Hannes\\\" Meier\" <hans@sv-blau.example>";
    QTest::newRow("plain") << "Hans Meier"
                           << "Hans Meier <hans@sv-blau.example>";
    // Even in base64 the 80 UTF-8 bytes take 108 characters, more than the 75 one encoded word may
    // have. Decoding must join the parts again without a gap.
    const QString lang = QString(40, QChar(0x00C4));  // two encoded words, folded
    QTest::newRow("40 umlauts") << lang << lang + " <hans@sv-blau.example>";
  }
  void KopfAusDaten() {
    QFETCH(QString, name);
    QFETCH(QString, from);
    Testserver server(Mit("none", m_Gut));
    Versandangaben a = Angaben(server);
    a.Absendername = name;
    Statuslog log;
    QVERIFY(SendeEmail(a, QStringLiteral("org@v.example"), log, {}));
    // value(0) gives an empty object if no mail came, so the checks below fail instead of reading
    // past the list.
    const QJsonObject m = server.Nachrichten().value(0);
    // The word may stand within the name; it must not begin a header line. The envelope is checked
    // next, as an added receiver would show there.
    QVERIFY(!m["headers"].toString().contains(QStringLiteral("\nBcc:"), Qt::CaseInsensitive));
    QCOMPARE(m["rcpt_tos"].toArray(), QJsonArray{"org@v.example"});
    QCOMPARE(m["from_words"].toString(), from);
  }

  // Each fault gives its lines and no mail; nothing hangs.
  void Fehler_data() {
    // fall names the change that Fehler makes to server or mail data. Rows where it is empty
    // change nothing there and get their fault from the receiver alone. A new word here needs its
    // branch in Fehler.
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("empfaenger");
    QTest::addColumn<QStringList>("zeilen");
    const QString org = QStringLiteral("org@v.example");
    // Data missing before the start gives a reason and the cancel line, but no "SEE error" line,
    // and no connection is tried.
    QTest::newRow("no server") << "kein-server" << org
                               << QStringList{"no SMTP-Server", "shipping eMail cancelled", "", ""};
    QTest::newRow("no password") << "kein-passwort" << org
                                 << QStringList{"no password", "shipping eMail cancelled", "", ""};
    QTest::newRow("no receiver") << ""
                                 << "" << QStringList{"no to-eMail-adress", "shipping eMail cancelled", "", ""};
    QTest::newRow("refused") << "abgewiesen" << org
                             << QStringList{"Connecting ...", "seeSmtpConnect: connection refused", "SEE error -9.",
                                            ""};
    QTest::newRow("silent") << "schweigt" << org
                            << QStringList{"Connecting ...", "seeSmtpConnect: no answer in time", "SEE error -10.", ""};
    // The expected lines are beginnings, so the server's wording after 535 is left open.
    QTest::newRow("wrong password") << "falsches-passwort" << org
                                    << QStringList{"Connecting ...", "seeSmtpConnect: login refused: 535",
                                                   "SEE error -14.", ""};
    QTest::newRow("certificate") << "fremdes-zertifikat" << org
                                 << QStringList{"Connecting ...", "seeSmtpConnect: server certificate not trusted",
                                                "SEE error -12.", ""};
    QTest::newRow("no STARTTLS") << "ohne-starttls" << org
                                 << QStringList{"Connecting ...", "seeSmtpConnect: server offers no STARTTLS",
                                                "SEE error -13.", ""};
    QTest::newRow("no AUTH") << "ohne-auth" << org
                             << QStringList{"Connecting ...", "seeSmtpConnect: server offers no login (AUTH)",
                                            "SEE error -15.", ""};
    QTest::newRow("plain to another machine")
        << "klartext-fern" << org
        << QStringList{"Connecting ...", "seeSmtpConnect: plain SMTP sends the password only to this machine",
                       "SEE error -7.", ""};
    QTest::newRow("receiver refused")
        << ""
        << "tot@v.example"
        << QStringList{"Connecting ...",   "Connected.",
                       "Sending NOOP ...", "Authentication successful !",
                       "Sending mail ...", "seeSendEmail: receiver refused: 550 5.1.1 mailbox unavailable",
                       "SEE error -19.",   ""};
    QTest::newRow("dropped during DATA") << "abbruch-in-daten" << org
                                         << QStringList{"Connecting ...",   "Connected.",
                                                        "Sending NOOP ...", "Authentication successful !",
                                                        "Sending mail ...", "seeSendEmail: connection lost",
                                                        "SEE error -22.",   ""};
    // The address is refused before "Connecting ..." appears, unlike a receiver the server itself
    // turns down.
    QTest::newRow("umlaut") << ""
                            << "m\u00fcller@v.example"
                            << QStringList{"receiver: address holds a character outside ASCII", "SEE error -5.", ""};
    // A file that is not there is noticed when the mail is sent, after the login. An empty path,
    // in the next row, already stops the mail before connecting.
    QTest::newRow("no archive") << "ohne-archiv" << org
                                << QStringList{"Connecting ...",   "Connected.",
                                               "Sending NOOP ...", "Authentication successful !",
                                               "Sending mail ...", "seeSendEmail: attachment cannot be read:",
                                               "SEE error -21.",   ""};
    QTest::newRow("no attachment path") << "leere-anlage" << org
                                        << QStringList{"no attachment", "shipping eMail cancelled", "", ""};
  }
  void Fehler() {
    QFETCH(QString, fall);
    QFETCH(QString, empfaenger);
    QFETCH(QStringList, zeilen);
    Testserver::Optionen o = Mit("none", m_Gut);
    // Applies to the row whose receiver begins with this text; the other rows use different
    // receivers.
    o.Abweisen = QStringLiteral("tot@");
    int art = 2;
    if (fall == "schweigt") o.Schweigen = true;
    o.AbbruchInDaten = fall == "abbruch-in-daten";
    if (fall == "fremdes-zertifikat") {
      // Replaces all options set so far, so anything this row needs must be set after it.
      o = Mit("starttls", m_Fremd);
      art = 0;
    }
    // The sender asks for STARTTLS while the server still runs with "none".
    if (fall == "ohne-starttls") art = 0;
    if (fall == "ohne-auth") o.Login.clear();
    Testserver server(o);
    QVERIFY(server.Port() > 0);
    Versandangaben a = Angaben(server, art);
    // The changes from here on must follow Angaben, which fills these same fields.
    if (fall == "kein-server") a.Host.clear();
    if (fall == "kein-passwort") a.Passwort.Wische();
    // Port 1 of this machine: with nothing listening there the system refuses at once, so the row
    // does not run into the time-out.
    if (fall == "abgewiesen") a.Host = QStringLiteral("127.0.0.1:1");
    if (fall == "falsches-passwort") a.Passwort = Geheimnis("falsch");
    if (fall == "klartext-fern") a.Host = QStringLiteral("smtp.example.org");
    if (fall == "ohne-archiv") a.Anlage = m_Dir.filePath("fehlt.Zip");
    // A path of blanks counts as no attachment.
    if (fall == "leere-anlage") a.Anlage = QStringLiteral(" ");
    Statuslog log;
    QVERIFY(!SendeEmail(a, empfaenger, log, {}));
    const QStringList ist = Schritte(log);
    // Must come before the loop, which reads ist at the positions of zeilen.
    QVERIFY2(ist.size() == zeilen.size(), qPrintable(ist.join(" | ")));
    // Every text starts with the empty string, so an empty entry is checked with isEmpty;
    // otherwise it would accept any line.
    for (int i = 0; i < zeilen.size(); ++i)
      QVERIFY2(zeilen[i].isEmpty() ? ist[i].isEmpty() : ist[i].startsWith(zeilen[i]),
               qPrintable(QString::number(i) + ": " + ist.join(" | ")));
    QVERIFY(server.Nachrichten().isEmpty());
    QVERIFY(!LeseBytes(Protokoll()).contains(Passwort.toUtf8()));
  }

  // A cancel from another thread ends the wait on a server that never answers,
  // whatever time-out is set; a cancel before the start connects nowhere.
  void Abbruch_data() {
    QTest::addColumn<bool>("vorher");
    QTest::newRow("while waiting") << false;
    QTest::newRow("before the start") << true;
  }
  void Abbruch() {
    QFETCH(bool, vorher);
    Testserver::Optionen o = Mit("none", m_Gut);
    o.Schweigen = true;
    Testserver server(o);
    Versandangaben a = Angaben(server);
    // Far longer than a test may run, so that the cancel and not the time-out ends the wait.
    a.Wartezeit = 3600;
    a.Abbruch = std::make_shared<Versandabbruch>();
    // In this row the callback still starts its thread later; a second Ausloesen must leave the
    // result as it is.
    if (vorher) a.Abbruch->Ausloesen();
    std::thread abbrecher;
    Statuslog log;
    int code = 0;
    const bool gesendet = SendeEmail(
        a, QStringLiteral("org@v.example"), log,
        [&] {
          // The callback runs several times, but the thread may be started once only: assigning to
          // a std::thread that is still joinable ends the program. Waiting for the line makes sure
          // the sending has begun.
          if (!log.Zeilen().contains(QStringLiteral("Connecting ...")) || abbrecher.joinable()) return;
          // Copies the shared pointer, so the thread holds the cancel object itself and does not
          // depend on a.
          abbrecher = std::thread([abbruch = a.Abbruch] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));  // into the wait for the greeting
            abbruch->Ausloesen();
          });
        },
        &code);
    // Has to come before the checks, because a failed QVERIFY returns at once and destroying a
    // joinable std::thread ends the program.
    if (abbrecher.joinable()) abbrecher.join();
    QVERIFY(!gesendet);
    QCOMPARE(code, -25);
    QCOMPARE(Schritte(log), (QStringList{"Connecting ...", "seeSmtpConnect: cancelled", "SEE error -25.", ""}));
  }

  // While the password is in the engine, the process cannot be dumped; after the
  // sending it can again.
  void NichtDumpbar() {
    Testserver server(Mit("none", m_Gut));
    // Without this starting state the checks after the sending would say nothing about the lock
    // being lifted.
    QVERIFY(ProzessDumpbar());
    QList<bool> dumpbar;
    Statuslog log;
    QVERIFY(SendeEmail(Angaben(server), QStringLiteral("org@v.example"), log, [&] { dumpbar << ProzessDumpbar(); }));
    // An empty list would pass the next check without one measurement.
    QVERIFY(!dumpbar.isEmpty());
    QVERIFY(!dumpbar.contains(true));
    QVERIFY(ProzessDumpbar());
    {
      const Dumpsperre aussen;
      { const Dumpsperre innen; }
      QVERIFY(!ProzessDumpbar());  // the inner one ending does not lift the outer one
    }
    QVERIFY(ProzessDumpbar());
  }

  // A password is overwritten where it lay: the field's buffer it was taken from,
  // and the one buffer all copies of a secret share, once the last copy is gone.
  void Geheimnisse() {
    QString feld = Passwort;
    // The assignment shares the constant's text. detach gives feld a buffer of its own, so wiping
    // it cannot touch Passwort, which the comparisons below still need.
    feld.detach();
    const QString geteiltesFeld = feld;  // as a line edit shares its text
    Geheimnis g = Geheimnis::AusText(feld);
    QCOMPARE(g.Bytes(), Passwort.toUtf8());
    QVERIFY(feld.isEmpty());
    // Same length, all zeros: the shared buffer itself was overwritten. Had the wipe detached
    // first, this second string would still hold the password.
    QCOMPARE(geteiltesFeld, QString(Passwort.size(), QChar(0)));

    // Keeps the buffer alive after g and its copy have let go, so the test may still look into it
    // at the end.
    const QByteArray blick = g.Bytes();  // shares g's buffer
    {
      Geheimnis kopie = g;  // shares it too: no second plain copy
      QCOMPARE(kopie.Daten(), g.Daten());
      // Empties g alone; the bytes must stay while kopie holds them.
      g.Wische();
      QVERIFY(g.isEmpty());
      QCOMPARE(blick, Passwort.toUtf8());  // still held by the copy
    }
    // The end of the block destroyed kopie, the last Geheimnis on this buffer, and that is when
    // the zeros are written.
    QCOMPARE(blick, QByteArray(Passwort.toUtf8().size(), '\0'));
  }

  // The header line shows only what the log may hold; the copy after a mail
  // is set apart by empty lines.
  void Kopfzeilen() {
    Statuslog log;
    // Without a host nothing is sent, but the header line is written before that is checked, which
    // is enough here.
    Versandangaben a;
    SendeEmail(a, QStringLiteral("m\u00fcller@v.example"), log, {});
    SendeEmail(a, QString(80, u'x'), log, {});
    const QStringList z = log.Zeilen();
    // The umlaut becomes a space, just as in text given to the Statuslog directly.
    QCOMPARE(z.first(), QStringLiteral("eMail to:     m ller@v.example"));
    // indexOf compares whole lines, so this also proves that nothing follows the 54th of the 80
    // characters.
    const qsizetype zweite = z.indexOf(QStringLiteral("eMail to:     ") + QString(54, u'x'));
    // Guards the access to the line before it: -1 means not found, and 0 would have no line above.
    QVERIFY(zweite > 0);
    QCOMPARE(z[zweite - 1], QString());
  }
};

QEL_KERNTEST_MAIN(TestVersandlauf)
#include "test_versandlauf.moc"
