#include "ViewerProgram.h"
#include "platform/KeyboardKeys.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Ctrl+W and Escape close the viewer window, Return on a row acts as a double click.
    KeyboardKeys::Install();
    return RunViewer(app);
}
