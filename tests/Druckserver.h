#pragma once
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A private CUPS scheduler (Debian's cupsd), started by the test with its own
// configuration, spool and socket in a fresh folder, never the machine's print
// server. Its one queue is the default printer and writes each job to the file
// Ausgabe(); every job waits in the queue until Drucke() lets it through, so
// that the jobs of a run can be read one by one. A queue without a filter
// cannot write to a file, so the queue's small PPD names one that hands the
// document on unchanged.
class Druckserver {
 public:
  static constexpr const char* Warteschlange = "Vereinsdrucker";

  Druckserver() {
    const QDir d(m_Ordner.path());
    for (const char* unter : {"spool", "cache", "state", "tmp", "log"}) d.mkpath(QLatin1String(unter));
    Schreibe("cupsd.conf", "Listen " + Socket() +
                               "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    const QString dateien = "FileDevice Yes\nSandboxing Relaxed\nServerRoot " + m_Ordner.path() + "\nRequestRoot " +
                            Pfad("spool") + "\nCacheDir " + Pfad("cache") + "\nStateDir " + Pfad("state") +
                            "\nTempDir " + Pfad("tmp") + "\nAccessLog " + Pfad("log/access_log") + "\nErrorLog " +
                            Pfad("log/error_log") + "\nPageLog " + Pfad("log/page_log") + "\n";
    // cupsd refuses to run jobs as root; as anyone else it runs them as that user
    if (::getuid() != 0) {
      const passwd* benutzer = ::getpwuid(::getuid());
      Schreibe("cups-files.conf",
               dateien + "User " + QString::fromLocal8Bit(benutzer ? benutzer->pw_name : "nobody") + "\n");
    } else {
      Schreibe("cups-files.conf", dateien);
    }
    Schreibe("Durchreichen.ppd",
             "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
             "*LanguageEncoding: ISOLatin1\n*PCFileName: \"DURCH.PPD\"\n*Manufacturer: \"Test\"\n"
             "*Product: \"(Test)\"\n*ModelName: \"Durchreichen\"\n*ShortNickName: \"Durchreichen\"\n"
             "*NickName: \"Durchreichen\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
             "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
             "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
             "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 gziptoany\"\n"
             "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
             "*DefaultPageSize: A4\n*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
             "*CloseUI: *PageSize\n*OpenUI *PageRegion/Media Size: PickOne\n"
             "*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: A4\n"
             "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
             "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"18 18 577 824\"\n"
             "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n");
  }
  ~Druckserver() { Stoppe(); }

  // Starts the scheduler and sets up the queue; the reason when it cannot.
  QString Starte() {
    if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd"))) return QStringLiteral("/usr/sbin/cupsd is not installed");
    qputenv("CUPS_SERVER", Socket().toLocal8Bit());
    m_Prozess.setProcessChannelMode(QProcess::MergedChannels);
    m_Prozess.start(QStringLiteral("/usr/sbin/cupsd"), {"-f", "-c", Pfad("cupsd.conf"), "-s", Pfad("cups-files.conf")});
    if (!m_Prozess.waitForStarted(5000)) return QStringLiteral("cupsd does not start: ") + m_Prozess.errorString();
    QElapsedTimer uhr;
    uhr.start();
    while (!Erreichbar()) {
      if (m_Prozess.state() != QProcess::Running || uhr.elapsed() > 10000)
        return QStringLiteral("cupsd ends or does not listen: ") + QString::fromLocal8Bit(m_Prozess.readAll()) +
               QString::fromLocal8Bit(LeseLog());
      QTest::qWait(50);
    }
    const QString q = QLatin1String(Warteschlange);
    for (const QStringList& befehl :
         {QStringList{"-p", q, "-E", "-v", "file://" + Pfad("out"), "-P", Pfad("Durchreichen.ppd")},
          QStringList{"-p", q, "-o", "job-hold-until-default=indefinite"}, QStringList{"-d", q}}) {
      QString fehler;
      if (Befehl(QStringLiteral("lpadmin"), befehl, &fehler) != 0) return "lpadmin " + befehl.join(' ') + ": " + fehler;
    }
    return {};
  }

  // Ends the scheduler: from now on the program finds no printer.
  void Stoppe() {
    if (m_Prozess.state() == QProcess::NotRunning) return;
    m_Prozess.terminate();
    if (!m_Prozess.waitForFinished(5000)) m_Prozess.kill();
    m_Prozess.waitForFinished(2000);
  }

  // The jobs waiting in the queue, oldest first ("Vereinsdrucker-1" ...).
  QStringList Auftraege() {
    QString aus;
    Befehl(QStringLiteral("lpstat"), {"-o", QLatin1String(Warteschlange)}, nullptr, &aus);
    QStringList liste;
    for (const QString& zeile : aus.split('\n', Qt::SkipEmptyParts)) liste << zeile.section(' ', 0, 0);
    return liste;
  }

  // Lets job `auftrag` through and returns what reached the printer's file.
  QByteArray Drucke(const QString& auftrag) {
    QFile::remove(Pfad("out"));
    if (Befehl(QStringLiteral("lp"), {"-i", auftrag, "-H", "resume"}) != 0) return {};
    QElapsedTimer uhr;
    uhr.start();
    while (Auftraege().contains(auftrag) && uhr.elapsed() < 20000) QTest::qWait(50);
    QFile f(Pfad("out"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QByteArray LeseLog() const {
    QFile f(Pfad("log/error_log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private:
  QString Socket() const { return m_Ordner.filePath(QStringLiteral("cups.sock")); }
  QString Pfad(const char* name) const { return m_Ordner.filePath(QLatin1String(name)); }
  void Schreibe(const char* name, const QString& inhalt) const {
    QFile f(Pfad(name));
    const QByteArray bytes = inhalt.toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", name);
  }
  // The scheduler answers on its socket.
  static bool Erreichbar() {
    QString aus;
    return Befehl(QStringLiteral("lpstat"), {QStringLiteral("-r")}, nullptr, &aus) == 0 &&
           aus.trimmed() == QLatin1String("scheduler is running");
  }
  static int Befehl(const QString& programm, const QStringList& argumente, QString* fehler = nullptr,
                    QString* aus = nullptr) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(umgebung);
    p.start(programm, argumente);
    if (!p.waitForFinished(20000)) return -1;
    if (fehler) *fehler = QString::fromLocal8Bit(p.readAllStandardError());
    if (aus) *aus = QString::fromLocal8Bit(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }

  QTemporaryDir m_Ordner;
  QProcess m_Prozess;
};
