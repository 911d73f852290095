#include "platform/ui/PrintCommand.h"

#include "platform/ui/PrinterChoice.h"

#include <QFileInfo>

#include <optional>
#include <set>

namespace {

// The files the running command's jobs wrote; empty when none runs.
std::optional<std::set<QString>>& WrittenFiles()
{
    static std::optional<std::set<QString>> files;
    return files;
}

} // namespace

PrintCommand::PrintCommand() : m_outermost(!WrittenFiles())
{
    if (m_outermost)
        WrittenFiles().emplace();
}

PrintCommand::~PrintCommand()
{
    if (m_outermost)
        WrittenFiles().reset();
}

bool PrintCommandRunning() { return WrittenFiles().has_value(); }

void NoteWrittenByPrintCommand(const QString& file)
{
    if (WrittenFiles())
        WrittenFiles()->insert(file);
}

bool WrittenByPrintCommand(const QString& file)
{
    return WrittenFiles() && WrittenFiles()->count(file) != 0;
}

QString DistinctPrintFileName(const QString& file)
{
    if (!WrittenByPrintCommand(file))
        return file;
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    const QString stem = info.path() + "/" + info.completeBaseName();
    for (int n = 2;; ++n) {
        const QString candidate = stem + " (" + QString::number(n) + ")" + suffix;
        if (!WrittenByPrintCommand(candidate) && !QFileInfo::exists(candidate))
            return candidate;
    }
}
