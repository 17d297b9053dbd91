#include "kern/output/Exportname.h"

#include <QRegularExpression>

#include "kern/common/Texthilfen.h"

namespace {

constexpr int MaxLaenge = 150;

// Each name as a form: the makers below fill it in, and the run's leftovers are
// known by it.
constexpr char BasisForm[] = "%1-%2-Me-%3";                        // yymmdd, venue, club
constexpr char DsvForm[] = "%1.DSV";                               // base name
constexpr char ArchivForm[] = "%1.Zip";                            // base name
constexpr char MeldebogenForm[] = "Meldebogen_-_%1.rtf";           // club part
constexpr char ListenForm[] = "Liste_der_Meldungen_-_%1(%2).rtf";  // club part, page
constexpr char ListennameForm[] = "%1-%2-%3-%4-%5-Me.%6";          // yyyy, mm, dd, place, club, DSV7 DSV8 lxf

// `form` as a regular expression in which %1, %2, ... stand for `teile`.
QString Muster(const char* form, const QStringList& teile) {
  QString muster = QRegularExpression::escape(QString::fromLatin1(form));
  for (qsizetype i = 0; i < teile.size(); ++i) muster.replace(QStringLiteral("\\%%1").arg(i + 1), teile[i]);
  return muster;
}

bool Passt(const QString& muster, const QString& name) {
  return QRegularExpression(QStringLiteral("^(?:%1)$").arg(muster), QRegularExpression::CaseInsensitiveOption)
      .match(name)
      .hasMatch();
}

const QString& Basismuster() {
  static const QString muster = Muster(BasisForm, {QStringLiteral(".{6}"), QStringLiteral(".*"), QStringLiteral(".*")});
  return muster;
}

QString Umschreiben(const QString& roh) {
  QString s;
  for (const QChar c : roh) {
    switch (c.unicode()) {
      case ' ': break;
      case 0xC4: s += QStringLiteral("Ae"); break;
      case 0xD6: s += QStringLiteral("Oe"); break;
      case 0xDC: s += QStringLiteral("Ue"); break;
      case 0xE4: s += QStringLiteral("ae"); break;
      case 0xF6: s += QStringLiteral("oe"); break;
      case 0xFC: s += QStringLiteral("ue"); break;
      case 0xDF: s += QStringLiteral("ss"); break;
      default: s += c;
    }
  }
  return s.left(MaxLaenge);
}

// Letters and digits only, the umlauts spelt out.
QString Namensteil(const QString& roh, int laenge) {
  QString s;
  for (const QChar c : Umschreiben(roh))
    if (c.unicode() < 128 && c.isLetterOrNumber()) s += c;
  return s.left(laenge);
}

bool Erlaubt(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.' || u == '_';
}

}  // namespace

Exportbasis BildeExportname(const QString& datum, const QString& ort, const QString& vereinsname) {
  const QString praefix = datum.mid(8, 2) + datum.mid(3, 2) + datum.mid(0, 2);
  const QString roh = QString::fromLatin1(BasisForm)
                          .arg(praefix, EntferneLeerzeichen(ort), EntferneLeerzeichen(vereinsname))
                          .left(MaxLaenge);
  QString name = Umschreiben(roh);
  for (QChar& c : name)
    if (!Erlaubt(c)) c = QLatin1Char('_');

  Exportbasis b;
  b.Exportname = name;
  const qsizetype me = name.indexOf(QStringLiteral("-Me-"));
  // A venue so long that the club was cut off leaves no "-Me-": the whole name
  // then stands for the club, so the document names still tell runs apart.
  b.Vereinsteil = me < 0 ? name : name.mid(me + 4);
  return b;
}

QString DsvName(const QString& exportname) { return QString::fromLatin1(DsvForm).arg(exportname); }

QString ArchivName(const QString& exportname) { return QString::fromLatin1(ArchivForm).arg(exportname); }

QString MeldebogenName(const QString& vereinsteil) { return QString::fromLatin1(MeldebogenForm).arg(vereinsteil); }

QString ListenName(const QString& vereinsteil, int seite) {
  return QString::fromLatin1(ListenForm).arg(vereinsteil, QStringLiteral("%1").arg(seite, 3, 10, QLatin1Char('0')));
}

QString BildeListenname(const QString& datum, const QString& ort, const QString& vereinsname, int format) {
  return QString::fromLatin1(ListennameForm)
      .arg(datum.mid(6, 4), datum.mid(3, 2), datum.mid(0, 2), Namensteil(ort, 8), Namensteil(vereinsname, 16),
           format == Lenexformat ? QStringLiteral("lxf") : QStringLiteral("DSV%1").arg(format));
}

bool IstDokumentname(const QString& name) {
  static const QString muster =
      QStringList{
          Muster(DsvForm, {Basismuster()}), Muster(MeldebogenForm, {QStringLiteral(".*")}),
          Muster(ListenForm, {QStringLiteral(".*"), QStringLiteral("\\d{3,}")}),
          Muster(ListennameForm, {QStringLiteral("\\d{4}"), QStringLiteral("\\d\\d"), QStringLiteral("\\d\\d"),
                                  QStringLiteral(".*"), QStringLiteral(".*"), QStringLiteral("(?:DSV[78]|lxf)")})}
          .join(QLatin1Char('|'));
  return Passt(muster, name);
}

bool IstArchivname(const QString& name) { return Passt(Muster(ArchivForm, {Basismuster()}), name); }
