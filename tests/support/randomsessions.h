#pragma once

// Random numbers and sessions as a knitter types them, for the tests that
// type into the real window. The random source prints its seed, and an
// environment variable repeats a run.

#include <QLatin1String>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <cmath>
#include <iterator>

namespace typing {

// The random source of a random test; `variable` names the environment
// variable whose value repeats a run.
inline QRandomGenerator seededRandom(const char *variable)
{
    bool seeded = false;
    quint64 seed = qEnvironmentVariable(variable).toULongLong(&seeded);
    if (!seeded)
        seed = QRandomGenerator::system()->generate64();
    qInfo("seed: %llu (run again with %s=%llu)", seed, variable, seed);
    return QRandomGenerator(quint32(seed) ^ quint32(seed >> 32));
}

// A number from `from` to below `to` with so many decimals after either mark,
// as a knitter types it.
inline QString numberText(QRandomGenerator &random, int from, int to, int decimals)
{
    QString text = QString::number(random.bounded(from, to));
    if (decimals > 0) {
        text += random.bounded(2) ? QLatin1Char(',') : QLatin1Char('.');
        const int fraction = random.bounded(int(std::pow(10, decimals)));
        text += QString::number(fraction).rightJustified(decimals, QLatin1Char('0'));
    }
    return text;
}

// A number whole or with two decimals.
inline QString numberText(QRandomGenerator &random, int from, int to)
{
    return numberText(random, from, to, random.bounded(2) * 2);
}

inline Qt::Key leaveKey(QRandomGenerator &random)
{
    return random.bounded(2) ? Qt::Key_Return : Qt::Key_Tab;
}

// A session of the sample and shaping tabs, as "name=text" entries in the
// order typed: in half of the sessions a sample of any size, 0 included; some
// of the shaping tab's densities and bases; three to six plan entries; then
// some of these entries typed again, the sample's among them. One number in
// eight is 0 or 1999.99, the ends of every field.
inline QStringList randomSession(QRandomGenerator &random)
{
    // A field's name and the numbers it is given, from and below to.
    struct Range
    {
        const char *name;
        int from;
        int to;
    };
    const Range sampleFields[] = {{"_3", 5, 15}, {"", 10, 40}, {"_4", 5, 15}, {"_2", 10, 40}};
    const Range gaugeFields[] = {{"_21", 5, 40}, {"_27", 5, 40}, {"_28", 5, 20}, {"_29", 5, 20}};
    const Range planFields[] = {{"_19", 1, 200}, {"_20", 1, 200}, {"_22", 1, 200},
                                {"_23", 1, 200}, {"_24", 1, 200}, {"_25", 1, 200},
                                {"_26", 1, 200}, {"_30", 1, 200}, {"_31", 1, 200}};
    const auto entry = [&random](const Range &range) {
        QString text;
        if (random.bounded(8) == 0)
            text = random.bounded(2) ? QStringLiteral("0") : QStringLiteral("1999.99");
        else
            text = numberText(random, range.from, range.to, random.bounded(3));
        return QLatin1String(range.name) + QLatin1Char('=') + text;
    };

    // Drawn one after another, so that a seed repeats the same session.
    QStringList session;
    if (random.bounded(2)) {
        for (const Range &range : sampleFields)
            session << entry(range);
    }
    for (const Range &range : gaugeFields) {
        if (random.bounded(2))
            session << entry(range);
    }
    const int planned = random.bounded(3, 7);
    for (int i = 0; i < planned; ++i)
        session << entry(planFields[random.bounded(int(std::size(planFields)))]);
    const QStringList first = session;
    const int again = random.bounded(1, 4);
    for (int i = 0; i < again; ++i)
        session << first.at(random.bounded(first.size()));
    return session;
}

} // namespace typing
