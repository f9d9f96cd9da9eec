#include "ProcessEntry.h"
#include "UsageText.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // Before the application object, which needs a display a terminal may not have.
    if (HelpRequested(argc, argv)) {
        std::fputs(ModuleUsage(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    return RunModule(app);
}
