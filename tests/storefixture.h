// What the score tests share: every entry's stored value names, written out independently of
// the code that builds them, and stores made and read as plain INI files.
#pragma once

#include "game/gamesettings.h"

#include <QFile>
#include <QSettings>
#include <QString>

#include <map>

namespace storefixture {

struct EntryNames {
    plimso::Pattern GamePattern;
    int WordLength;
    const char *Name;
    const char *Score;
};

using plimso::Pattern;
inline constexpr EntryNames AllEntries[] = {
    {Pattern::FourCorners, 5, "Name4", "Score4"},
    {Pattern::FourCorners, 6, "Name46", "Score46"},
    {Pattern::FourCorners, 7, "Name47", "Score47"},
    {Pattern::FiveInARow, 5, "Name5", "Score5"},
    {Pattern::FiveInARow, 6, "Name56", "Score56"},
    {Pattern::FiveInARow, 7, "Name57", "Score57"},
    {Pattern::Blackout, 5, "NameOut", "ScoreOut"},
    {Pattern::Blackout, 6, "NameOut6", "ScoreOut6"},
    {Pattern::Blackout, 7, "NameOut7", "ScoreOut7"},
    {Pattern::XMarksTheSpot, 5, "NameX", "ScoreX"},
    {Pattern::XMarksTheSpot, 6, "NameX6", "ScoreX6"},
    {Pattern::XMarksTheSpot, 7, "NameX7", "ScoreX7"},
    {Pattern::BoxMeIn, 5, "NameBox", "ScoreBox"},
    {Pattern::BoxMeIn, 6, "NameBox6", "ScoreBox6"},
    {Pattern::BoxMeIn, 7, "NameBox7", "ScoreBox7"},
};

using StoreValues = std::map<QString, QString>;

// A full store in which every value differs from every other: entry i is "player i", score
// i + 1.
inline StoreValues distinctStore() {
    StoreValues values;
    int i = 0;
    for (const EntryNames &entry : AllEntries) {
        values[QLatin1String(entry.Name)] = QStringLiteral("player %1").arg(i);
        values[QLatin1String(entry.Score)] = QString::number(i + 1);
        ++i;
    }
    return values;
}

inline StoreValues defaultStore() {
    StoreValues values;
    for (const EntryNames &entry : AllEntries) {
        values[QLatin1String(entry.Name)] = QStringLiteral("Kestrane");
        values[QLatin1String(entry.Score)] = QStringLiteral("25");
    }
    return values;
}

// What a fresh QSettings finds in the file, every value as the text it holds.
inline StoreValues readStore(const QString &path) {
    QSettings store(path, QSettings::IniFormat);
    StoreValues values;
    for (const QString &key : store.allKeys()) {
        const QVariant value = store.value(key);
        values[key] =
            value.typeId() == QMetaType::QString ? value.toString() : QStringLiteral("<not text>");
    }
    return values;
}

inline QByteArray fileBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace storefixture
