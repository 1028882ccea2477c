/*
 * Reads the soak's options, prints its progress and its failures, and has a crash say how to
 * repeat the run. One Position shared by the whole process links these parts: startSoak fills in
 * the program and its path, the running soak keeps seed and action up to date, and the crash hooks
 * and reportFailure read it. startSoak therefore has to come before the first action and before
 * any report.
 */
#include "soakcommon.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QRegularExpression>

#include <csignal>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace plimso::soak {

namespace {

// Gives the fallback only when the option is absent. A value that is not an unsigned 32-bit
// number, such as "12x" or "-1", ends the program with exit code 2.
std::uint32_t parseNumber(const QCommandLineParser &parser, const QString &name,
                          std::uint32_t fallback) {
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const auto value = parser.value(name).toUInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "--%s needs a number\n", qPrintable(name));
        std::exit(2);
    }
    return value;
}

// The stored action counts from 0, so one is added both to name it and to make the replay include
// it: action 41 prints as 42 and is replayed with --actions 42.
void tellPosition() {
    const Position &where = position();
    // Only async-signal-safe calls would be right in a signal handler; this is a last word
    // before the process dies anyway.
    std::fprintf(stderr,
                 "\n%s stopped in the run of seed %u at action %d\n"
                 "replay: %s --seed %u --runs 1 --actions %d --verbose\n",
                 where.program, where.seed, where.action + 1, where.path, where.seed,
                 where.action + 1);
    std::fflush(stderr);
}

void onSignal(int signal) {
    tellPosition();
    // With the default handling back in place, the raised signal ends the process as it would have
    // without this handler, so whoever started the soak still sees a crash.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

SoakOptions parseSoakOptions(const QCoreApplication &app, const QString &description,
                             int defaultRuns, int defaultActions) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("seed"), QStringLiteral("Seed of the first run."), QStringLiteral("n")});
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Runs, each from the next seed."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("actions"), QStringLiteral("Random actions in each run."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("verbose"), QStringLiteral("Print every action.")});
    // Prints the help or an unknown-option error and exits by itself, so the code below runs only
    // with options the parser knows.
    parser.process(app);

    // The cast keeps the low 32 bits of the milliseconds. startSoak prints the seed, so a run
    // seeded from the clock can be repeated too.
    const auto clockSeed =
        static_cast<std::uint32_t>(QDateTime::currentDateTimeUtc().toMSecsSinceEpoch());
    SoakOptions options;
    options.seed = parseNumber(parser, QStringLiteral("seed"), clockSeed);
    options.runs = int(parseNumber(parser, QStringLiteral("runs"), std::uint32_t(defaultRuns)));
    options.actionsPerRun =
        int(parseNumber(parser, QStringLiteral("actions"), std::uint32_t(defaultActions)));
    options.verbose = parser.isSet(QStringLiteral("verbose"));
    return options;
}

void say(const QString &line) {
    std::fputs(qPrintable(line), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Callers write through the reference; the object is made at the first call and lasts until the
// process ends.
Position &position() {
    static Position where;
    return where;
}

// `program` is kept as a pointer, not copied, so it must outlive the soak, as a string literal
// does.
void startSoak(const char *program, const QString &soakName, const SoakOptions &options) {
    position().program = program;
    // Kept for the whole run: a crash prints it from here.
    static const QByteArray path = QCoreApplication::applicationFilePath().toLocal8Bit();
    position().path = path.constData();
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer by default ends the process after its report without raising any of the
    // signals below, so it needs a hook of its own.
    __sanitizer_set_death_callback(tellPosition);
#endif
    std::signal(SIGSEGV, onSignal);
    std::signal(SIGABRT, onSignal);
    std::signal(SIGFPE, onSignal);
    say(QStringLiteral("%1: %2 runs of %3 actions, seeds %4 to %5")
            .arg(soakName)
            .arg(options.runs)
            .arg(options.actionsPerRun)
            .arg(options.seed)
            .arg(options.seed + std::uint32_t(options.runs) - 1));
}

QString totals(long long actionsRun, long long checked) {
    return QStringLiteral("%1 actions run, %2 rule checks").arg(actionsRun).arg(checked);
}

// Numbers and quoted texts become "#": `L34 shows "a"` turns into `L# shows #`, so the same rule
// broken in another square counts as the same kind. No failures give an empty text, which matches
// no real failure. The copy is needed because replace() changes the string it is called on.
QString failureKind(const QStringList &failures) {
    static const QRegularExpression details(QStringLiteral("\\d+|\"[^\"]*\""));
    return failures.isEmpty() ? QString() : QString(failures.first()).replace(details, "#");
}

void reportFailure(std::uint32_t seed, int failedAction, const QStringList &failures,
                   const QStringList &shortestList, const QStringList &shortestFailures) {
    say(QStringLiteral("FAILED: the run of seed %1 broke a rule at action %2:")
            .arg(seed)
            .arg(failedAction + 1));
    for (const QString &failure : failures)
        say(QStringLiteral("  ") + failure);
    say(QStringLiteral("shortest action list that fails the same way (%1 actions), from the "
                       "start-up state of seed %2:")
            .arg(shortestList.size())
            .arg(seed));
    int step = 0;
    for (const QString &action : shortestList)
        say(QStringLiteral("  %1. %2").arg(++step).arg(action));
    say(QStringLiteral("which leaves:"));
    for (const QString &failure : shortestFailures)
        say(QStringLiteral("  ") + failure);
    // A seed can rebuild only the run's own actions, not the shortened list, so the command
    // replays the whole run up to the failing action.
    say(QStringLiteral("replay: %1 --seed %2 --runs 1 --actions %3 --verbose")
            .arg(QString::fromLocal8Bit(position().path))
            .arg(seed)
            .arg(failedAction + 1));
}

} // namespace plimso::soak
