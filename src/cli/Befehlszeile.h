#pragma once
#include <QCommandLineParser>
#include <QStringList>
#include <optional>

// What the three commands share in reading their command line.

// Reads `argumente` (the command's name first) with every single-dash word as one
// option: "-dash" is no "-d -a -s -h" but an unknown option of its own.
bool LeseBefehlszeile(QCommandLineParser& parser, const QStringList& argumente);

// The usage error of an unknown option, named as it was written, or of an option
// whose value is missing; nothing when the line was read. Without "(see --help)".
std::optional<QString> Optionsfehler(const QCommandLineParser& parser, const QStringList& argumente, bool gelesen,
                                     char sprache);

// The language of the messages from the option --language: 'D', 'E' or 'F', German when
// it is not given or is none of them; `fehler` then holds the refusal of another value.
char LeseSprache(const QCommandLineParser& parser, const QCommandLineOption& option, std::optional<QString>& fehler);

// The refusal of a folder whose absolute path the system refuses (Wettkampfordner::PfadZuLang).
QString Pfadmeldung(const QString& ordner, char sprache);

// The refusal of a folder whose path holds a control character (a line break, a tab):
// the commands name paths in single lines, which such a name would break. The path
// is shown with those characters written as \n, \t or \xNN.
std::optional<QString> Steuerzeichenfehler(const QString& ordner, char sprache);
