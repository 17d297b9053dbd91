#include "export/Ziparchiv.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <zip.h>

#include <cerrno>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "data/DateiFehler.h"


namespace {

bool Gepackt(const QString& name) {
  static const QStringList endungen{".ZIP", ".LZH", ".ARC", ".ARJ", ".ZOO"};
  for (const QString& e : endungen)
    if (name.endsWith(e, Qt::CaseInsensitive)) return true;
  return false;
}

using Grund = DateiFehler::Grundtext;

[[noreturn]] void Fehler(const QString& archiv, const Grund& grund) {
  throw ArchivFehler(archiv, DateiFehler::Operation::Schreiben, grund);
}

QString ZipText(zip_t* za) { return QString::fromLocal8Bit(zip_strerror(za)); }

// The reason of a failed write in the chosen language: libzip's own text unless
// the system refused (no space, no permission, ...).
Grund Schreibgrund(zip_error_t* e, const QString& text) {
  if (zip_error_system_type(e) != ZIP_ET_SYS) return {text, text, text};
  return DateiFehler::Systemgrund(zip_error_code_system(e), text, DateiFehler::Operation::Schreiben);
}

// The wording in each language with the reason in that language for its lowest
// %n; `name` first fills %1 when given.
Grund Mit(const char* d, const char* e, const char* f, const Grund& innen, const QString& name = QString()) {
  auto fuelle = [&](const char* muster, const QString& grund) {
    const QString text = QString::fromUtf8(muster);
    return (name.isNull() ? text : text.arg(name)).arg(grund);
  };
  return {fuelle(d, innen.D), fuelle(e, innen.E), fuelle(f, innen.F)};
}

// zlib allocates about 400 KiB of deflate state for every file and frees it after
// the file. glibc would return that memory to the system each time and fault it
// in again for the next file, which made up a third of the archive step; keeping
// up to 8 MiB of free heap lets the files reuse it.
void BehalteFreienSpeicher() {
#ifdef __GLIBC__
  static const int einmal = mallopt(M_TRIM_THRESHOLD, 8 << 20);
  Q_UNUSED(einmal);
#endif
}

}  // namespace

// Only the names the run gives (base name "yymmdd-…-Me-…", MeldeBog.rtf, List-nnn.rtf)
// with the six characters of a temporary name, so that no file of the user's goes.
bool IstLaufrest(const QString& name) {
  static const QRegularExpression rest(
      QStringLiteral(R"(^(.{6}-.*-Me-.*\.(zip|dsv)|\d{4}-\d\d-\d\d-.*-Me\.dsv[78]|(MeldeBog|List-\d{3})\.rtf)\.[A-Za-z0-9]{6}$)"),
      QRegularExpression::CaseInsensitiveOption);
  return rest.match(name).hasMatch();
}

void SchreibeZipArchiv(const QString& archiv, const QStringList& dateien) {
  BehalteFreienSpeicher();
  int code = 0;
  zip_t* za = zip_open(QFile::encodeName(archiv).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const Grund grund = Schreibgrund(&e, QString::fromLocal8Bit(zip_error_strerror(&e)));
    zip_error_fini(&e);
    Fehler(archiv, Mit("Das Archiv konnte nicht zum Schreiben geöffnet werden: %1",
                       "The archive could not be opened for writing: %1",
                       "L'archive n'a pas pu être ouverte en écriture : %1", grund));
  }
  for (const QString& datei : dateien) {
    const QString name = QFileInfo(datei).fileName();
    // libzip reads the files only when the archive is closed; a file that cannot be
    // read is named here instead of in a general write error.
    QFile probe(datei);
    errno = 0;
    if (!probe.open(QIODevice::ReadOnly)) {
      const Grund grund = DateiFehler::GrundVon(probe, DateiFehler::Operation::Oeffnen);
      zip_discard(za);
      Fehler(archiv, Mit("%1 konnte nicht gelesen werden: %2", "%1 could not be read: %2",
                         "%1 n'a pas pu être lu : %2", grund, name));
    }
    zip_source_t* quelle = zip_source_file(za, QFile::encodeName(datei).constData(), 0, -1);
    const zip_int64_t index =
        quelle ? zip_file_add(za, QFile::encodeName(name).constData(), quelle, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      const QString grund = ZipText(za);
      if (quelle) zip_source_free(quelle);
      zip_discard(za);
      Fehler(archiv, Grund::Aus("%1 konnte nicht ins Archiv aufgenommen werden: %2",
                                "%1 could not be added to the archive: %2",
                                "%1 n'a pas pu être ajouté à l'archive : %2", name, grund));
    }
    const bool ok = Gepackt(name) ? zip_set_file_compression(za, index, ZIP_CM_STORE, 0) == 0
                                  : zip_set_file_compression(za, index, ZIP_CM_DEFLATE, 6) == 0;
    if (!ok) {
      const QString grund = ZipText(za);
      zip_discard(za);
      Fehler(archiv, Grund::Aus("Die Kompression von %1 konnte nicht eingestellt werden: %2",
                                "The compression of %1 could not be set: %2",
                                "La compression de %1 n'a pas pu être réglée : %2", name, grund));
    }
  }
  // libzip writes the archive under a temporary name and renames it at the end.
  if (zip_close(za) != 0) {
    const Grund grund = Schreibgrund(zip_get_error(za), ZipText(za));
    zip_discard(za);
    Fehler(archiv, Mit("Das Archiv konnte nicht geschrieben werden: %1", "The archive could not be written: %1",
                       "L'archive n'a pas pu être écrite : %1", grund));
  }
}
