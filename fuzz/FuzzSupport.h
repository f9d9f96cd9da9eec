#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Helpers shared by the libFuzzer targets: the one-time environment and a reader that
// takes structured pieces off the front of the input.

// Offscreen platform, a private settings store and a dialogs answerer that answers every
// box at once with its first button; a QApplication when widgets are needed. Call from
// LLVMFuzzerInitialize.
void InitFuzzEnvironment(bool widgets);
// Runs the events that handlers posted (focus moves, deferred resets), so that nothing
// piles up between inputs.
void DrainEvents();
// A property that must hold: when it does not, says which and aborts, so that libFuzzer
// keeps the input as a crash.
void FuzzCheck(bool holds, const char* what);
// A private directory for files a target writes, removed at exit; ends with "/".
QString FuzzScratchDirectory();

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Empty() const { return m_pos >= m_size; }
    // 0 once the input is used up.
    std::uint8_t Byte();
    std::uint32_t UInt32();
    std::uint64_t UInt64();
    // Bytes up to (not including) the separator, or to the end; the separator is taken.
    QByteArray BytesUntil(char separator);
    QByteArray Rest();
    // UTF-8 texts (invalid sequences become U+FFFD, as Qt reads files and arguments).
    QString TextUntil(char separator) { return QString::fromUtf8(BytesUntil(separator)); }
    QString RestText() { return QString::fromUtf8(Rest()); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};
