/*
 * Defines the shared value-to-name lists for truth values, yes/no, RowStatus in full and short
 * form, and StorageType.
 */
#include "BasicMenuOptions.h"

const KvOptionList TrueFalseOptions{{1, "true"}, {2, "false"}};
const KvOptionList YesNoOptions{{1, "yes"}, {2, "no"}};
const KvOptionList RowStatusOptions{{1, "active"},      {2, "notInService"},  {3, "notReady"},
                                    {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}};
const KvOptionList ShortRowStatusOptions{{1, "active"}, {4, "createAndGo"}, {6, "destroy"}};
const KvOptionList StorageTypeOptions{
    {1, "other"}, {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}};
