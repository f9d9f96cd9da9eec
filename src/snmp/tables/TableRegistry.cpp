/*
 * Joins the per-area descriptor lists into one, built once on the first call in the order the
 * lists are named. The returned span views that static vector for the rest of the program.
 */
#include "TableRegistry.h"

#include <vector>

std::span<const DescriptorTableInfo> AllDescriptorTables()
{
    static const std::vector<DescriptorTableInfo> all = [] {
        std::vector<DescriptorTableInfo> tables;
        // Entries repeated across lists are kept as they are.
        for (const auto list : {TableLists::MainWindow, TableLists::BasicMenus, TableLists::SecurityMenus,
                                TableLists::Layer2Menus, TableLists::AclWindows, TableLists::SecurityWindows,
                                TableLists::SystemWindows, TableLists::VlanWindows, TableLists::Layer2Windows}) {
            const std::span<const DescriptorTableInfo> part = list();
            tables.insert(tables.end(), part.begin(), part.end());
        }
        return tables;
    }();
    return all;
}
