// The competition folder's lock: which locks of others are stale, what the refusal
// says, and that the owner keeps its lock fresh.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>

#include "Testumgebung.h"

#include "Testhilfen.h"

#include "kern/data/DateiFehler.h"
#include "kern/data/Ordnersperre.h"

Q_DECLARE_METATYPE(Ordnersperre::Stand)

namespace {

// Sets the file's modification time `sekunden` into the past.
void Altere(const QString& pfad, qint64 sekunden) {
  const timespec zeiten[2] = {{time(nullptr) - sekunden, 0}, {time(nullptr) - sekunden, 0}};
  QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, 0) == 0);
}

qint64 ToterProzess() {
  QProcess p;
  p.start(QStringLiteral("true"));
  p.waitForFinished();
  return p.processId() ? p.processId() : 999999;
}

}  // namespace

class TestOrdnersperre : public QObject {
  Q_OBJECT

  QTemporaryDir m_Dir;
  QString Sperre() const { return Ordnersperre::Sperrdatei(m_Dir.path()); }
  void LegeFremdeAn(const QByteArray& inhalt, qint64 alter) {
    QFile f(Sperre());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
    f.close();
    Altere(Sperre(), alter);
  }

 private slots:
  void cleanup() {
    Ordnersperre::SetzeUebernahme({});
    Ordnersperre::SetzeUebernahmeMeldung({});
    QFile::remove(Sperre());
    QDir(Sperre()).removeRecursively();
  }

  void FremdeSperre_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("alter");
    QTest::addColumn<bool>("antwort");  // what the question answers
    QTest::addColumn<Ordnersperre::Stand>("stand");
    QTest::addColumn<int>("grund");  // asked for, -1 when not asked
    const QByteArray hier = QSysInfo::machineHostName().toUtf8();
    const QByteArray lebend = QByteArray::number(QCoreApplication::applicationPid()) + "\nqel-transfer\n" + hier + "\n";
    const QByteArray tot = QByteArray::number(ToterProzess()) + "\nqel-transfer\n" + hier + "\n";
    const QByteArray fremd = "4242\nqel-transfer\nanderer-rechner\n";
    using S = Ordnersperre::Stand;
    const int tot_ = int(Ordnersperre::Grund::Tot), alt = int(Ordnersperre::Grund::NichtErneuert),
              leer = int(Ordnersperre::Grund::Unlesbar);
    QTest::newRow("empty, 5 s old") << QByteArray() << 5 << true << S::Belegt << -1;
    QTest::newRow("empty, 11 s old") << QByteArray() << 11 << true << S::Gehalten << leer;
    QTest::newRow("no owner in it, 11 s old") << QByteArray("\n\n") << 11 << true << S::Gehalten << leer;
    QTest::newRow("dead process here") << tot << 1 << true << S::Gehalten << tot_;
    QTest::newRow("live process here, 4 min") << lebend << 240 << true << S::Belegt << -1;
    QTest::newRow("live process here, 6 min") << lebend << 360 << true << S::Gehalten << alt;
    QTest::newRow("other computer, 4 min") << fremd << 240 << true << S::Belegt << -1;
    QTest::newRow("other computer, 6 min") << fremd << 360 << true << S::Gehalten << alt;
    QTest::newRow("other computer, 6 min, declined") << fremd << 360 << false << S::Belegt << alt;
    // a clock or file server ahead of ours: the stamp is fresh, whatever its distance
    QTest::newRow("other computer, 10 min ahead") << fremd << -600 << true << S::Belegt << -1;
    QTest::newRow("empty, 10 min ahead") << QByteArray() << -600 << true << S::Belegt << -1;
  }
  // A stale lock is taken over after the question; the new lock names this process.
  void FremdeSperre() {
    QFETCH(QByteArray, inhalt);
    QFETCH(int, alter);
    QFETCH(bool, antwort);
    QFETCH(Ordnersperre::Stand, stand);
    QFETCH(int, grund);
    LegeFremdeAn(inhalt, alter);
    int gefragt = -1;
    Ordnersperre::SetzeUebernahme([&](const QString& datei, const Ordnersperre::Halter&, Ordnersperre::Grund g) {
      [&] { QCOMPARE(datei, Sperre()); }();
      gefragt = int(g);
      return antwort;
    });
    int gemeldet = -1;
    Ordnersperre::SetzeUebernahmeMeldung(
        [&](const QString&, const Ordnersperre::Halter&, Ordnersperre::Grund g) { gemeldet = int(g); });
    {
      const Ordnersperre sperre(m_Dir.path());
      QCOMPARE(sperre.Zustand(), stand);
      QCOMPARE(gefragt, grund);
      // told only of a lock it has
      QCOMPARE(gemeldet, stand == Ordnersperre::Stand::Gehalten ? grund : -1);
      if (stand == Ordnersperre::Stand::Gehalten) {
        const Ordnersperre::Halter h = Ordnersperre::LeseHalter(m_Dir.path());
        QCOMPARE(h.Pid, QCoreApplication::applicationPid());
        QCOMPARE(h.Rechner, QSysInfo::machineHostName());
      }
    }
    QCOMPARE(QFileInfo::exists(Sperre()), stand == Ordnersperre::Stand::Belegt);
    if (stand == Ordnersperre::Stand::Belegt) {
      QFile f(Sperre());
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), inhalt);  // a refused lock is left as it was
    }
    QCOMPARE(QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             stand == Ordnersperre::Stand::Belegt ? 1 : 0);
  }

  void Meldung_data() {
    QTest::addColumn<bool>("ordner");
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QStringList>("teile");
    const QString s = Ordnersperre::Sperrdatei(m_Dir.path());
    QTest::newRow("owner D") << false << 'D'
                             << QStringList{"arbeitet gerade", "qel-transfer (Prozess 4242) auf dem Rechner anderswo",
                                            "löschen Sie die Sperrdatei\n" + s};
    QTest::newRow("owner E") << false << 'E'
                             << QStringList{"qel-transfer (process 4242) on the computer anderswo",
                                            "delete the lock file\n" + s};
    QTest::newRow("owner F") << false << 'F'
                             << QStringList{"qel-transfer (processus 4242) sur l'ordinateur anderswo",
                                            "effacez le fichier de verrou\n" + s};
    QTest::newRow("folder D") << true << 'D' << QStringList{"ein Ordner:\n" + s, "entfernen"};
    QTest::newRow("folder E") << true << 'E' << QStringList{"a folder stands in the place of the lock file:\n" + s};
    QTest::newRow("folder F") << true << 'F' << QStringList{"un dossier se trouve à la place", s};
  }
  // The refusal names the lock file, its owner and computer and how to clear it;
  // a folder in the lock's place is called what it is and is never taken over.
  void Meldung() {
    QFETCH(bool, ordner);
    QFETCH(char, sprache);
    QFETCH(QStringList, teile);
    if (ordner) {
      QVERIFY(QDir().mkpath(Sperre()));
      Altere(Sperre(), 3600);
    } else {
      LegeFremdeAn("4242\nqel-transfer\nanderswo\n", 10);
    }
    const Ordnersperre sperre(m_Dir.path());
    QCOMPARE(sperre.Zustand(), Ordnersperre::Stand::Belegt);
    const QString text = OrdnerBelegt(m_Dir.path()).Meldung(sprache);
    QVERIFY2(text.startsWith(sprache == 'D' ? "Im Wettkampfordner\n" + m_Dir.path() : QString()), qPrintable(text));
    for (const QString& teil : teile) QVERIFY2(text.contains(teil), qPrintable(text + "\n--- lacks: " + teil));
    QCOMPARE(QFileInfo(Sperre()).isDir(), ordner);
  }

  // A lock renewed, or replaced by another taker, while the user was asked is no
  // longer the stale one and is left to its owner.
  void ErneuertWaehrendDerFrage_data() {
    QTest::addColumn<bool>("ersetzt");
    QTest::newRow("renewed") << false;
    QTest::newRow("replaced") << true;
  }
  void ErneuertWaehrendDerFrage() {
    QFETCH(bool, ersetzt);
    const QByteArray fremd = "4242\nqel-transfer\nanderer-rechner\n";
    LegeFremdeAn(fremd, 360);
    Ordnersperre::SetzeUebernahme([&](const QString&, const Ordnersperre::Halter&, Ordnersperre::Grund) {
      if (ersetzt) {
        QFile::remove(Sperre());
        LegeFremdeAn(fremd, 400);  // stale as well, but another lock
      } else {
        Altere(Sperre(), 359);
      }
      return true;
    });
    const Ordnersperre sperre(m_Dir.path());
    QCOMPARE(sperre.Zustand(), Ordnersperre::Stand::Belegt);
    QCOMPARE(QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{".qel-transfer.lock"});
  }

  // The takeover marker of a taker killed while it held it blocks no one: the next
  // takeover, or the next holder, clears it.
  void MarkeEinesGetoeteten_data() {
    QTest::addColumn<bool>("veraltet");  // a stale lock is there, else none
    QTest::newRow("with a stale lock") << true;
    QTest::newRow("with no lock") << false;
  }
  void MarkeEinesGetoeteten() {
    QFETCH(bool, veraltet);
    if (veraltet) LegeFremdeAn("4242\nqel-transfer\nanderer-rechner\n", 360);
    SchreibeBytes(Sperre() + ".takeover", "");
    {
      const Ordnersperre sperre(m_Dir.path());
      QCOMPARE(sperre.Zustand(), Ordnersperre::Stand::Gehalten);
      QCOMPARE(QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
               QStringList{".qel-transfer.lock"});
    }
  }

  // A process killed while making its lock leaves its temporary lock, empty or whole:
  // the next holder clears one of a dead process of this computer at once, and keeps
  // a fresh empty one of the older name, which may be another computer's.
  void ResteGetoeteter_data() {
    QTest::addColumn<QString>("name");  // @ this computer, # a dead process
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("bleibt");
    const QByteArray hier = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("empty, named with this computer") << "@.#" << QByteArray() << false;
    QTest::newRow("whole, named with this computer") << "@.#" << QByteArray("#\nqel-transfer\n" + hier + "\n") << false;
    QTest::newRow("empty, named with another computer") << "anderer-rechner.#" << QByteArray() << true;
    QTest::newRow("whole, older name") << "#" << QByteArray("#\nqel-transfer\n" + hier + "\n") << false;
    QTest::newRow("empty, older name, fresh") << "#" << QByteArray() << true;
  }
  void ResteGetoeteter() {
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, bleibt);
    const QString tot = QString::number(ToterProzess());
    name.replace('@', QSysInfo::machineHostName()).replace('#', tot);
    const QString rest = Sperre() + QLatin1Char('.') + name;
    SchreibeBytes(rest, inhalt.replace('#', tot.toUtf8()));
    {
      const Ordnersperre sperre(m_Dir.path());
      QCOMPARE(sperre.Zustand(), Ordnersperre::Stand::Gehalten);
      QCOMPARE(QFileInfo::exists(rest), bleibt);
    }
    QFile::remove(rest);
  }

  // Where no lock can be made the folder is refused with the reason, never worked in
  // unlocked.
  void Unmoeglich_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("teil");
    QTest::newRow("D")
        << 'D' << "lässt sich nicht sperren: die Sperrdatei @/fehlt/.qel-transfer.lock lässt sich nicht anlegen";
    QTest::newRow("E") << 'E' << "cannot be locked: the lock file @/fehlt/.qel-transfer.lock cannot be made";
    QTest::newRow("F") << 'F' << "ne peut pas être verrouillé";
  }
  void Unmoeglich() {
    QFETCH(char, sprache);
    QFETCH(QString, teil);
    const QString ordner = m_Dir.filePath("fehlt");
    const Ordnersperre sperre(ordner);
    QCOMPARE(sperre.Zustand(), Ordnersperre::Stand::Unmoeglich);
    QCOMPARE(sperre.Fehlernummer(), ENOENT);
    const QString text = OrdnerBelegt(ordner, sperre).Meldung(sprache);
    QVERIFY2(text.contains(teil.replace("@", m_Dir.path())), qPrintable(text));
    QVERIFY2(text.contains(DateiFehler::Systemgrund(ENOENT, "", DateiFehler::Operation::Erzeugen).In(sprache)),
             qPrintable(text));
  }

  // The owner renews its lock while it holds it, so a long run is never stale.
  void ErneuertSich() {
    const Ordnersperre sperre(m_Dir.path());
    QCOMPARE(sperre.Zustand(), Ordnersperre::Stand::Gehalten);
    Altere(Sperre(), 3600);
    QElapsedTimer uhr;
    uhr.start();
    while (Ordnersperre::LeseHalter(m_Dir.path()).AlterSekunden > 60 && uhr.elapsed() < 45000) QTest::qWait(200);
    QVERIFY(Ordnersperre::LeseHalter(m_Dir.path()).AlterSekunden < 60);
  }
};

QEL_KERNTEST_MAIN(TestOrdnersperre)
#include "test_ordnersperre.moc"
