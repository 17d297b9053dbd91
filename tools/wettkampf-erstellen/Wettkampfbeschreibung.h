#pragma once
#include <QJsonObject>
#include <QString>

// Writes a competition folder from a JSON description: the organiser's four
// files and, where the description has them, entries, officials and the club.
// Throws std::runtime_error naming what is wrong with the description, and
// DateiFehler when a file cannot be written. The folder is created if missing.
void ErstelleWettkampf(const QJsonObject& beschreibung, const QString& ordner);

// Reads a description file. A "Grundlage" key names another description
// (relative to this file) whose top-level keys this one adds to or replaces.
// Throws std::runtime_error naming the file and what is wrong with it.
QJsonObject LeseBeschreibung(const QString& datei);
