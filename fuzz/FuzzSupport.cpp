#include "FuzzSupport.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir>& Scratch()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

} // namespace

void InitFuzzEnvironment(bool widgets)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Memory-backed when there is such a file system: the targets that read files write
    // one per input, and rewriting a file on disk can wait for the disk.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        Scratch() = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/trx-fuzz-XXXXXX"));
    if (!Scratch() || !Scratch()->isValid())
        Scratch() = std::make_unique<QTemporaryDir>();
    // The settings store is never the user's.
    qputenv("TRX_SETTINGS_FILE", QDir(Scratch()->path()).filePath("settings.ini").toUtf8());
    // Lives until exit: the targets create widgets at any time. Qt keeps argv.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (widgets)
        new QApplication(argc, argv);
    else
        new QCoreApplication(argc, argv);
    SetDialogAnswerer([](const DialogRequest& request) {
        switch (request.buttons) {
        case DialogButtons::OkCancel: return DialogButton::Ok;
        case DialogButtons::YesNo: return DialogButton::Yes;
        default: return DialogButton::Ok;
        }
    });
    std::atexit([] { Scratch().reset(); });
}

void DrainEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void FuzzCheck(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

QString FuzzScratchDirectory()
{
    return Scratch()->path() + QLatin1Char('/');
}

std::uint8_t FuzzInput::Byte()
{
    return m_pos < m_size ? m_data[m_pos++] : 0;
}

std::uint32_t FuzzInput::UInt32()
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = v << 8 | Byte();
    return v;
}

std::uint64_t FuzzInput::UInt64()
{
    return std::uint64_t(UInt32()) << 32 | UInt32();
}

QByteArray FuzzInput::BytesUntil(char separator)
{
    const std::size_t start = m_pos;
    while (m_pos < m_size && m_data[m_pos] != std::uint8_t(separator))
        ++m_pos;
    QByteArray bytes(reinterpret_cast<const char*>(m_data + start), qsizetype(m_pos - start));
    if (m_pos < m_size)
        ++m_pos;
    return bytes;
}

QByteArray FuzzInput::Rest()
{
    QByteArray bytes(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(m_size - m_pos));
    m_pos = m_size;
    return bytes;
}
