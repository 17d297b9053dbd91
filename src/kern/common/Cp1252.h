#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

// Windows-1252 <-> Unicode. Files hold Windows-1252, the screen shows Unicode.
// The five bytes that 1252 leaves undefined map to U+0081 etc., so every byte
// read from a file survives the round trip unchanged.
namespace Cp1252 {

QChar Zeichen(unsigned char code);
// The 1252 code of c, or -1 when 1252 cannot hold it.
int Code(QChar c);
bool Darstellbar(const QString& text);
QString ZuUnicode(const QByteArray& bytes);
// Throws std::invalid_argument naming the first character 1252 cannot hold.
QByteArray ZuAnsi(const QString& text);
// Appends text in 1252 to ziel; on a character 1252 cannot hold, ziel is left as
// it was and std::invalid_argument is thrown as by ZuAnsi.
void HaengeAnsiAn(QByteArray& ziel, QStringView text);

}  // namespace Cp1252
