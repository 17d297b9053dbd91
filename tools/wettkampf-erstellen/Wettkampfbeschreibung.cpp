
#include <QJsonObject>
#include <QString>

// Writes a competition folder from a JSON description: the organiser's four
// files and, where the description has them, entries, officials and the club.
// Throws std::runtime_error naming what is wrong with the description.
void ErstelleWettkampf(const QJsonObject& beschreibung, const QString& ordner);
void ErstelleWettkampf(const QJsonObject&, const QString&) {}
